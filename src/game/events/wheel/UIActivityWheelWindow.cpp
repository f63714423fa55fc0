/*
 * Runs the wheel window from choosing a wheel to claiming its prize. The toggles set `nowIndex`,
 * which decides art, prizes and currency, and CheckCost rereads it each frame for the button and
 * price. A claim sends the request and raises the mask; the reply comes back through prizesBack,
 * whose routine turns the wheel, opens the reward and lowers the mask, and OnClickFinish then
 * redraws the face. The mask's active state doubles as the spinning flag, so raising or lowering
 * it also shuts or opens the way to escape and to another spin.
 */
#include "game/events/wheel/UIActivityWheelWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/events/wheel/UIActivityWheelRecodeWindow.h"
#include "game/events/wheel/WheelFace.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int turntable = 5013;
constexpr int CostIconSize = 295;
constexpr int PrizeIconSize = 250;
constexpr float SwitchSeconds = 0.74f;
// The art numbers run opposite to the wheel numbers: DiamondWheel is 2 but uses art 1, RCoinWheel
// is 1 but uses art 2.
constexpr int DiamondArt = 1, RCoinArt = 2;
// These go out as the request's type, and the reply handler compares them with an enum of its own,
// so the two must keep the same values.
enum ESpinType { RCoinSpin = 1, DiamondSpin = 2, FreeSpin = 3 };

// The message marks the currency's place with a run of five spaces. "You lack" followed by that
// run becomes "You lack gold." for a currency text of "gold"; only the first run is filled, and a
// message without one stays as it is.
std::string NotEnoughText(std::string_view currencyKey) {
    std::string message = Text("^text_not_enough_r");
    if (const size_t gap = message.find("     "); gap != std::string::npos)
        message.replace(gap, 5, Concat(" ", Text(currencyKey), "."));
    return message;
}

// Null when there is no lobby window, so each caller tests it first.
Ref<UILobbyWindow> Lobby() {
    return UI::Get()->FindWindow<UILobbyWindow>();
}

} // namespace

REGISTER_COMPONENT(UIActivityWheelWindow)

void UIActivityWheelWindow::OnCreated() {
    UIWindow::OnCreated();
    m_logic = LogicMgr::Get()->m_WheelLogic;
    costDiamond = WorldParam("wheel_cost_diamond", costDiamond);
    costRcoin = WorldParam("wheel_cost_rcoin", costRcoin);
    // At least 1, the rate that OnClickRateButton falls back to.
    wheelMaxRate = std::max(1, WorldParam("wheel_rate_max", wheelMaxRate));
    toggle1->onValueChanged.Add(this, [this](bool on) { OnClickToggle(RCoinWheel, on); });
    toggle2->onValueChanged.Add(this, [this](bool on) { OnClickToggle(DiamondWheel, on); });
    buttonRate->onClick.Add(this, &UIActivityWheelWindow::OnClickRateButton);
    buttonRecord->onClick.Add(this, &UIActivityWheelWindow::OnClickRecode);
    buttonClaim->onClick.Add(this, &UIActivityWheelWindow::OnClickClaim);
    toggle1->SetOnWithoutNotify(false);
    // The listeners are on by now, so this runs OnClickToggle while `nowIndex` is still 0 and
    // draws the diamond wheel at once, with no switch animation.
    toggle2->SetOn(true);
}

void UIActivityWheelWindow::OnFirstUpdate() {
    UIWindow::OnFirstUpdate();
    CheckCost();
}

void UIActivityWheelWindow::Show() {
    UIWindow::Show();
    dianji->SetActive(false);
    mask->SetActive(false);
    // The back button gets Hide as its action; HandleEscape goes through that same button instead
    // of calling Hide itself.
    if (const auto lobby = Lobby()) lobby->HideBottomWithBackBtn({this, [this] { Hide(); }}, true, false, true);
    TATools::SendPopupWindow(turntable);
}

// Leaves the window on the diamond wheel for its next showing. The switch routine stops first, or
// it could wake after its wait and reset the wheel later. Index, face and toggles are set
// directly, so no new switch starts.
void UIActivityWheelWindow::Hide() {
    m_change.Stop();
    nowIndex = DiamondWheel;
    ChageToggle();
    FreshWheel();
    toggle1->SetOnWithoutNotify(false);
    toggle2->SetOnWithoutNotify(true);
    UIWindow::Hide();
}

void UIActivityWheelWindow::HandleEscape() {
    // A spin that is out or turning keeps the window until its reward shows.
    if (mask->IsActive()) return;
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyBackButton();
}

void UIActivityWheelWindow::OnFrame() {
    UIWindow::OnFrame();
    CheckCost();
}

bool UIActivityWheelWindow::IsFreeSpinDue() const {
    return m_logic && m_logic->IsFreeSpinDue();
}

bool UIActivityWheelWindow::IsSpinning() const {
    return mask->IsActive();
}

// Only the toggle going on counts, and choosing the wheel already shown does nothing. The first
// choice draws straight away, as there is no earlier face to fade out.
void UIActivityWheelWindow::OnClickToggle(int index, bool on) {
    if (!on || index == nowIndex) return;
    const bool first = nowIndex == 0;
    nowIndex = index;
    if (first) {
        ChageToggle();
        FreshWheel();
        return;
    }
    StartChange();
}

// Stops a switch still under way, so that two routines never drive the same clips. The face is
// drawn from `nowIndex` after the wait, so the last toggle clicked wins.
void UIActivityWheelWindow::StartChange() {
    m_change.Stop();
    m_change = StartRoutine(DoChange());
}

void UIActivityWheelWindow::ChageToggle() {
    toggleText1->SetColor(Theme::ColorOf(nowIndex == RCoinWheel ? "white" : "violet"));
    toggleText2->SetColor(Theme::ColorOf(nowIndex == DiamondWheel ? "white" : "violet"));
}

void UIActivityWheelWindow::FreshWheel() {
    const auto& groups = Config::Get()->wheel_gift->typeDatas;
    // While the free spin is due the R-coin wheel shows the prizes of group 3, though `nowIndex`
    // stays 1; without such a group it shows its own.
    const int group = nowIndex == RCoinWheel && IsFreeSpinDue() && groups.Contains(FreeWheel) ? FreeWheel : nowIndex;
    if (!groups.Contains(group)) return;
    const bool diamonds = nowIndex == DiamondWheel;
    // Only diamond spins can be multiplied; R-coin and free spins are sent with a count of 1.
    buttonRateText->GetNode()->SetActive(diamonds);
    buttonRate->SetInteractable(diamonds);
    const int art = diamonds ? DiamondArt : RCoinArt;
    UIAtlasMgr& atlases = *UIAtlasMgr::Get();
    imageWheel->Get<Image>()->SetSprite(atlases.GetSpriteByName(Format("wheel_img_wheel0{0}", art), EAtlasType::Lobby));
    buttonRate->GetNode()->Get<Image>()->SetSprite(
        atlases.GetSpriteByName(Format("wheel_img_yuanxin0{0}", art), EAtlasType::Lobby));
    imageArrow->Get<Image>()->SetSprite(
        atlases.GetSpriteByName(Format("wheel_img_zhizhen0{0}", art), EAtlasType::Lobby));
    imageWheelFrame->Get<Image>()->SetSprite(atlases.GetSpriteByTexture(Format("wheel_img_wheelbg0{0}", art)));
    WheelFace::Fill(imageWheel, groups.Get(group), PrizeIconSize);
}

void UIActivityWheelWindow::ResetWheel() {
    nowRate = 1;
    imageWheel->SetAngle(0);
    buttonRateText->SetText("x{0}", nowRate);
}

// Stores the new id and compares the old one in a single step, so the icon is refreshed only when
// the currency changes.
void UIActivityWheelWindow::ShowCostIcon(int propId) {
    if (std::exchange(m_shownCostProp, propId) != propId) icon->RefreshShow(propId, {}, CostIconSize);
}

// An R-coin spin has a flat price, a diamond spin costs the unit price times the rate: 20 at x3
// gives 60.
void UIActivityWheelWindow::CheckCost() {
    const bool free = IsFreeSpinDue(), rcoin = nowIndex == RCoinWheel;
    const int cost = rcoin ? costRcoin : costDiamond * nowRate;
    const int balance = rcoin ? UserData().GetRMoney() : UserData().GetDiamond();
    // Asked every frame; what it shows follows from these alone, so a still wheel sets nothing again.
    const std::tuple shown{free, rcoin, cost, balance};
    // The empty optional equals no tuple, so the first call always draws. `free` is part of the
    // tuple because the free spin can fall due at midnight with the window open.
    if (std::exchange(m_costShown, shown) == shown) return;
    // The first dot needs the R-coin wheel on show; the second is lit on either wheel while the
    // free spin waits.
    redPoint->SetActive(rcoin && free);
    redPoint2->SetActive(free);
    costFrame->SetActive(!rcoin || !free);
    buttonClaimText->SetText(rcoin && free ? "^text_free" : "^text_spin");
    ShowCostIcon(rcoin ? EPropId::RMoney : EPropId::Diamond);
    textCost->SetText("{0}", cost);
    // A balance equal to the cost is enough, matching the tests in OnClickClaim.
    textCost->SetColor(Theme::ColorOf(balance < cost ? "danger" : "white"));
}

// With a maximum of 5 the rate goes 1, 2, 3, 4, 5 and back to 1. The price is not touched here:
// CheckCost picks it up on the next frame.
void UIActivityWheelWindow::OnClickRateButton() {
    nowRate = nowRate < wheelMaxRate ? nowRate + 1 : 1;
    buttonRateText->SetText("x{0}", nowRate);
}

void UIActivityWheelWindow::OnClickRecode() {
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityWheelRecodeWindow>();
}

void UIActivityWheelWindow::OnClickClaim() {
    // One spin at a time: while one is out its answer is still to come.
    if (IsSpinning() || HttpMsgReq::GetMsgReq(HttpMsgId::WHEEL_PRIZES)) return;
    dianji->SetActive(true);
    SentRequest sent;
    if (nowIndex == RCoinWheel) {
        // A due free spin goes before a paid one, at price 0, so the reply handler takes nothing
        // for it.
        if (IsFreeSpinDue()) {
            sent = HttpMsgReq::SendWheelPrizesReq(FreeSpin, 1, 0);
        } else if (UserData().GetRMoney() < costRcoin) {
            UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", NotEnoughText("^text_rcoin"));
            return;
        } else {
            sent = HttpMsgReq::SendWheelPrizesReq(RCoinSpin, 1, costRcoin);
        }
    } else if (UserData().GetDiamond() < costDiamond * nowRate) {
        return AlertNotEnoughDiamonds();
    } else {
        // The price sent is for one spin; the reply handler multiplies it by the count when it
        // charges.
        sent = HttpMsgReq::SendWheelPrizesReq(DiamondSpin, nowRate, costDiamond);
    }
    // With nothing sent no answer would come to lift the mask, so it must not go up.
    if (!sent) return;
    ShowMask();
    // A spin whose answer was lost on the way back may have been drawn and charged: it goes once more for the
    // service's first answer, and the mask lifts on any other ending.
    SendAgainWhenLost(sent, HttpMsgId::WHEEL_PRIZES, {}, {this, [this](std::optional<int>) { HideMask(); }});
}

void UIActivityWheelWindow::AlertNotEnoughDiamonds() {
    const Action<> toShop{
        this, [] {
            // The shop's callback belongs to LogicMgr and captures nothing of the wheel, so it
            // does not depend on this window.
            UI::Get()->GetWindow<UIShopWindow>()->ShowWindow(
                {LogicMgr::Get(), [] { LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Diamond); }},
                EVipSourceType::Wheel, {}, true);
        }};
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", NotEnoughText("^text_diamonds"), toShop,
                                                      toShop);
}

// ShieldTop takes false as the mask goes up and true in HideMask, so the two must be called as a
// pair. Raising a mask already up, as StartTweenWheel does after OnClickClaim, changes nothing
// about it.
void UIActivityWheelWindow::ShowMask() {
    if (const auto lobby = Lobby()) lobby->ShieldTop(false);
    mask->SetActive(true);
}

void UIActivityWheelWindow::HideMask() {
    if (const auto lobby = Lobby()) lobby->ShieldTop(true);
    mask->SetActive(false);
    dianji->SetActive(false);
}

// Keeps the kind and time of the spin for OnClickFinish, which runs only once the reward is
// claimed. An earlier spin routine is stopped so that one alone drives the wheel.
void UIActivityWheelWindow::prizesBack(int num, const List<List<int>>& awards, bool free, int propTime) {
    isfree = free;
    m_freeSpinTime = free ? propTime : 0;
    m_spin.Stop();
    m_spin = StartRoutine(StartTweenWheel(num, awards, propTime));
}

void UIActivityWheelWindow::SetEffects(bool on) {
    for (const Ref<Node>& effect : {caidai, dianji, ct}) effect->SetActive(on);
}

// Takes `awards` by value: the routine goes on for about 9.5 seconds, 7 turning and 2.5 glowing,
// long after the list that prizesBack was given a reference to may be gone.
Routine UIActivityWheelWindow::StartTweenWheel(int num, List<List<int>> awards, int propTime) {
    ShowMask();
    lightFrameAllTween->Play("anim_UCWW_light_gyrate");
    SetEffects(true);
    const int cell = WheelFace::CellOf(num);
    WheelFace::Turn(imageWheel, num, wheelAnimationCurve);
    arrowTween->Play();
    Log::Info(Format("{0}, {1}", cell, WheelFace::CellDegrees * static_cast<float>(cell)));
    const TimeWait spinning = Seconds(WheelFace::SpinSeconds);
    co_await spinning;

    lightFrameAllTween->Play("anim_UCWW_light_idle");
    WheelFace::Highlight(imageWheel, cell);
    const TimeWait glowing = Seconds(WheelFace::HighlightSeconds);
    co_await glowing;

    // The reward opens before the mask lifts, leaving no gap in which another spin could be
    // started.
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awards, propTime,
                                                                {this, &UIActivityWheelWindow::OnClickFinish});
    HideMask();
    SetEffects(false);
    WheelFace::Highlight(imageWheel, -1);
}

// After a paid spin the face is just drawn again. After a free one `lastFreeTime` moves on first,
// so that the switch redraws the R-coin wheel with its ordinary prizes instead of group 3.
void UIActivityWheelWindow::OnClickFinish() {
    if (!isfree) return FreshWheel();
    // By the spin's own time: a prize claimed after midnight leaves the new day's free spin, as the service does.
    if (m_logic) m_logic->lastFreeTime = m_freeSpinTime > 0 ? m_freeSpinTime : UtilTime::GetServerTime();
    StartChange();
}

// Swaps the face between two clips: the angle, rate and prizes change only after the wait, and the
// second clip starts a frame later, once the new face is set. The static effects stay off
// throughout.
Routine UIActivityWheelWindow::DoChange() {
    anim->Play("anim_UIActivityWheelWindow_xs");
    for (const Ref<Node>& effect : staticEffects) effect->SetActive(false);
    ChageToggle();
    const TimeWait fading = Seconds(SwitchSeconds);
    co_await fading;
    ResetWheel();
    FreshWheel();
    co_await NextFrame();
    anim->Play("anim_UIActivityWheelWindow_cx");
    for (const Ref<Node>& effect : staticEffects) effect->SetActive(true);
}

} // namespace Zandrel
