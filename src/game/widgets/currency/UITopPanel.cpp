/*
 * Drives the bar of balances: its numbers, the ticket countdown, sliding in and out, the jump of a
 * counter when a reward lands, and the taps that open shops. `OnCreated` records where the parts
 * rest and how large they are, and the motions start from or return to those values. Both slides
 * run under the panel itself, so starting one first kills the other. `CounterOf` gathers the nodes
 * of one currency, which lets `NumJump` treat all three alike.
 */
#include "game/widgets/currency/UITopPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/ReddotTrans.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/currency/ShopEntrances.h"
#include "game/widgets/effects/DynamicEffectManager.h"

namespace Zandrel {

REGISTER_COMPONENT(UITopPanel)

namespace {

/// Where the parts wait while they are out of sight, and how long they take from there.
constexpr float BackAway = -200, BackSeconds = 0.2f;
constexpr float StripAway = 250, StripSeconds = 0.25f;
constexpr float BackVanishesAt = 0.04f;

constexpr float IconJumpDelay = 0.02f, IconJump = 1.5f;
// Counted from the jump of the icon, so the number follows 0.02 + 0.09 = 0.11 seconds after the
// start.
constexpr float NumberJumpDelay = 0.09f, NumberJump = 1.3f;
constexpr float JumpSeconds = 0.07f;

void Jump(const Ref<Node>& node, float restScale, float factor) {
    // Set from the resting scale and not from the present one, so jumps in quick succession do not
    // add up. A label resting at 1 starts at 1.3 and shrinks back.
    node->SetLocalScale(restScale * factor);
    Tweens::Scale(node, restScale, JumpSeconds);
}

template <class Window>
void HideIfVisible() {
    if (const auto window = UI::Get()->FindVisibleWindow<Window>()) window->Hide();
}

void RecoverTicket() {
    LogicMgr::Get()->m_LobbyLogic->SendRecoverTicket();
}

} // namespace

/// What belongs to one currency.
struct UITopPanel::Counter {
    Ref<Node> icon, sparks;
    Ref<SkeletonGraphic> sweep;
    Ref<Label> balance;
    const char* animation;
};

// Empty for a prop that is not one of the three currencies, which callers with an arbitrary id
// must check.
std::optional<UITopPanel::Counter> UITopPanel::CounterOf(int propId) const {
    switch (propId) {
        case EPropId::Diamond: return Counter{imgDiamond, zuanshi_fankui, zuanshi_saoguang, labDiamondNum, "zuanshi"};
        case EPropId::Ticket: return Counter{imgTicket, shupiao_fankui, shupiao_saoguang, labTicketNum, "shupiao"};
        case EPropId::RMoney: return Counter{imgRmoney, rbi_fankui, rbi_saoguang, labRmoneyNum, "rbi"};
        default: return std::nullopt;
    }
}

void UITopPanel::OnCreated() {
    for (const Ref<ReddotTrans>& dot : RedDotTrans) m_dicRedDot.Set(dot->m_ERedDotType, dot->trans());
    // Taken before the first slide moves anything; later the parts may be anywhere. The diamond's
    // label and icon give the resting scale for all three currencies.
    m_fOriginBackPosX = imgBack->AnchoredPosition().x;
    m_fOriginCurrencyPosY = currencyPanel->AnchoredPosition().y;
    m_fOriginLabRate = labDiamondNum->OwnNode().LocalScale().x;
    m_fOriginIconRate = imgDiamond->LocalScale().x;
    for (int currency : {EPropId::Diamond, EPropId::Ticket, EPropId::RMoney}) {
        CounterOf(currency)->sparks->SetActive(false);
        CounterOf(currency)->sweep->SetActive(false);
    }

    btnClose->Get<Button>()->onClick.Add(this, [this] { onBack(); });
    btnDiamond->onClick.Add(this, &UITopPanel::OnClickDiamond);
    btnTicket->onClick.Add(this, &UITopPanel::OnClickTicket);
    btnRmoney->onClick.Add(this, &UITopPanel::OnClickRMoney);
}

// What it shows

void UITopPanel::RefreshTopUI() {
    labDiamondNum->SetText("{0}", UserData().GetDiamond());
    labTicketNum->SetText("{0}", UserData().GetTicket());
    labRmoneyNum->SetText("{0}", UserData().GetRMoney());
    CheckTicketTimer();
    SetRedDot(ERedDotType::LobbyTopRMoney, ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true) == 1);
}

void UITopPanel::CheckTicketTimer() {
    // A full stock needs no countdown. Below that, a time under one second asks for the ticket and
    // leaves the countdown as it is, and otherwise the remaining time is shown.
    if (UserData().GetTicket() >= UserData().GetMaxRecoverTicket()) return ticketTimer->SetActive(false);
    const int remaining = UserData().GetRecoverTicketRemainTime();
    if (remaining < 1) return RecoverTicket();
    timer->SetLiteralText(UtilString::ConvertSeconds(remaining, 1));
    ticketTimer->SetActive(true);
}

void UITopPanel::SetRedDot(ERedDotType type, bool shown) {
    // A type without a registered dot is ignored.
    if (const Ref<Node> dot = m_dicRedDot.Get(type)) dot->SetActive(shown);
}

void UITopPanel::ShowContent() {
    content->SetActive(true);
}

void UITopPanel::HideContent() {
    content->SetActive(false);
}

// Motion

void UITopPanel::PlaceParts(float backOffset, float stripOffset) {
    // Stops a running slide first, since it would go on moving the parts away from where they are
    // put here.
    Tweens::Kill(this);
    // Before `OnCreated` the resting places are still 0 and would misplace the parts.
    if (!WasCreated()) return;
    imgBack->SetAnchoredPosition({m_fOriginBackPosX + backOffset, imgBack->AnchoredPosition().y});
    currencyPanel->SetAnchoredPosition({currencyPanel->AnchoredPosition().x, m_fOriginCurrencyPosY + stripOffset});
}

void UITopPanel::ResetPanel() {
    btnClose->SetActive(true);
    currencyPanel->SetActive(true);
    PlaceParts(0, 0);
    ShowContent();
}

void UITopPanel::PlayShowAnim(Action<> callback) {
    // Brings back the button and the content that an earlier `PlayHideAnim` switched off, before
    // the parts are moved out of sight.
    ResetPanel();
    PlaceParts(BackAway, StripAway);
    Sequence::Start(this)
        .Append(Tweens::SlideY(currencyPanel, m_fOriginCurrencyPosY, StripSeconds))
        .Append(Tweens::SlideX(imgBack, m_fOriginBackPosX, BackSeconds))
        .OnComplete(callback);
}

void UITopPanel::PlayHideAnim(Action<> callback) {
    // Starts from the resting places, even if the bar was still sliding in. Both parts then leave
    // together: the button goes at 0.04 seconds, the callback runs at 0.2 when the arrow is away,
    // and the content is hidden at 0.25 when the strip is.
    PlaceParts(0, 0);
    Sequence::Start(this)
        .Ease(EEase::InOutSine)
        .Append(Tweens::SlideX(imgBack, m_fOriginBackPosX + BackAway, BackSeconds))
        .Join(Tweens::SlideY(currencyPanel, m_fOriginCurrencyPosY + StripAway, StripSeconds))
        .CallAt(BackVanishesAt, {this, [this] { btnClose->SetActive(false); }})
        .CallAt(BackSeconds, callback)
        .OnComplete({this, &UITopPanel::HideContent});
}

Routine UITopPanel::NumJump(int propId, int addNum, int startCount) {
    const std::optional<Counter> counter = CounterOf(propId);
    if (!counter) co_return;
    // Whoever runs this may outlive the bar.
    const float iconScale = m_fOriginIconRate, labelScale = m_fOriginLabRate;
    // The callback below holds this copy and not the panel, so it can switch the light off without
    // reaching through `this`.
    const Ref<SkeletonGraphic> sweep = counter->sweep;

    // Off and on again, so that sparks still showing from an earlier jump start afresh.
    counter->sparks->SetActive(false);
    counter->sparks->SetActive(true);
    sweep->SetActive(true);
    DynamicEffectManager::PlaySpineAnimationCallBack(sweep, counter->animation,
                                                     {sweep, [sweep] { sweep->SetActive(false); }});

    co_await Seconds(IconJumpDelay);
    // Tested after the wait, because the nodes may have gone in the meantime; the same holds for
    // the label below.
    if (counter->icon) Jump(counter->icon, iconScale, IconJump);
    co_await Seconds(NumberJumpDelay);
    if (!counter->balance) co_return;
    // Added in 64 bits, as the sum of two large ints may not fit in one: 2000000000 + 500000000
    // already exceeds the range.
    counter->balance->SetText("{0}", int64_t(startCount) + addNum);
    Jump(counter->balance->GetNode(), labelScale, NumberJump);
}

// Taps

void UITopPanel::OnClickDiamond() {
    if (diamondTap) return diamondTap();
    // The other shop is hidden through the `shown` callback and not beforehand, because
    // `OpenDiamondShop` looks for the shop on screen to take over its way back. Hidden earlier, it
    // would not be found.
    ShopEntrances::OpenDiamondShop(vipSourceType, HideIfVisible<UIRShopWindow>);
}

void UITopPanel::OnClickTicket() {
    OnClickDiamond();
}

void UITopPanel::OnClickRMoney() {
    SetRedDot(ERedDotType::LobbyTopRMoney, false);
    if (rMoneyTap)
        rMoneyTap();
    else
        ShopEntrances::OpenRShop(vipSourceType, false, HideIfVisible<UIShopWindow>);
    // Reported whether `rMoneyTap` or the shop took the tap.
    TATools::SendBtnClick(BtnName::rshop);
}

} // namespace Zandrel
