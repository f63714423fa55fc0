#include "game/shop/UIRShopWindow.h"

#include <algorithm>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/ads/UserLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/entries/UIShopBanners.h"
#include "game/shop/entries/UIShopLimitSpecialItem.h"
#include "game/shop/shops/LaidOffset.h"
#include "game/shop/shops/UIRShopExchangeWindow.h"
#include "game/shop/shops/UIRShopGiftWindow.h"
#include "game/shop/shops/UIRShopPropWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/currency/UITopPanel.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

enum EList { ForEveryone = 1, ForVips = 2 };
/// The video button looks at itself this often, in frames.
constexpr int VideoRefreshFrames = 20;
enum EShow { OneProp = 1, Pack = 2 };
/// Counted rows start again each day, week or month, as the player's records and the service count them.
enum ELimit { NoLimit = 1, Daily = 2, Weekly = 3, Monthly = 4, Timed = 5, TimedCounted = 6 };
constexpr float BarHideSeconds = 0.2f;
constexpr float DimmedAlpha = 0.5f;
/// A row's time left reads as a clock within this many days.
constexpr int RemainTimeClockDays = 3;

// The entry: the lists rise in turn, and the two panels come in from the right.
constexpr float BlockStarts[] = {0, 0.1f, 0.15f, 0.2f};
constexpr float PanelSlide = 0.4f;
constexpr float ExchangePanelAt = 0.3f, VideoPanelAt = 0.4f;

} // namespace

REGISTER_COMPONENT(UIRShopWindow)
REGISTER_COMPONENT(UIRShopItem_New)

// The window

void UIRShopWindow::OnCreated() {
    UIShopPage::OnCreated();
    uiTopPanel->vipSourceType = EVipSourceType::RShop;
    btnExchange->onClick.Add(this, &UIRShopWindow::OnClickExchange);
    btnDiamondShop->onClick.Add(this, &UIRShopWindow::OnClickDiamond);
    btnVideoRCoin->onClick.Add(this, &UIRShopWindow::OnClickADFree);
    adGroup = adContent->Get<Group>();
    for (const Ref<Node>& block : {rectNonVipTop, nonVipContent, rectVipTop, vipContent}) block->GetOrAdd<LaidOffset>();
    for (const Ref<Group>& panel : {diamondExContent, adGroup}) panel->OwnNode().GetOrAdd<LaidOffset>();
}

void UIRShopWindow::ShowWindow(EShopShort, Action<> callback, EVipSourceType sourceType, Action<> showCompleteCallBack,
                               bool isShowTopAnim, Action<> backCallBack) {
    TakeShowing(std::move(callback), sourceType, std::move(showCompleteCallBack), isShowTopAnim,
                std::move(backCallBack));
    Show();
    RefreshUI();
    RefreshOffers();
    txtFreeRCoin->SetLiteralText(Concat(LogicMgr::Get()->m_userLogic->GetNewAdShopRCoin()));
    RefreshVideoRCoin();
    InitElementAnim();
}

List<Ref<Node>> UIRShopWindow::AnimatedBlocks() const {
    List<Ref<Node>> blocks;
    if (!UserData().IsVip()) blocks = {rectNonVipTop, nonVipContent};
    blocks.push_back(rectVipTop);
    blocks.push_back(vipContent);
    return blocks;
}

void UIRShopWindow::InitElementAnim() {
    DropBlocks(AnimatedBlocks());
    scrContent->SetAnchoredPosition({0, 0});
    PanelOut(diamondExContent);
    PanelOut(adGroup);
}

void UIRShopWindow::PlayElementAnim(Action<> done) {
    const Sequence entry = RaiseBlocks(AnimatedBlocks(), BlockStarts);
    PanelIn(entry, diamondExContent, ExchangePanelAt, PanelSlide);
    PanelIn(entry, adGroup, VideoPanelAt, PanelSlide);
    entry.OnComplete(std::move(done));
}

void UIRShopWindow::RefreshVideoRCoin() {
    const UserLogic& ads = *LogicMgr::Get()->m_userLogic;
    const bool offered = ads.IsShowAdShopRCoin();
    const int cooldown = ads.UpdateNewAdShopRCoin();
    std::string text =
        !offered       ? Text("^text_ad_loading")
        : cooldown > 0 ? UtilString::GetRemainTimeStr(UtilTime::GetServerTime() + cooldown, 1, EMulTextType::FirstUpper)
                       : Text("^text_free");
    btnVideoRCoin->SetInteractable(offered);
    // A video that would pay nothing is not offered: without a rule of the player's segment it reads 0.
    const int reward = ads.GetNewAdShopRCoin();
    adContent->SetActive(reward > 0);
    if (const std::string figure = Concat(reward); figure != txtFreeRCoin->Text()) txtFreeRCoin->SetLiteralText(figure);
    if (text != txtVideoRCoin->Text()) txtVideoRCoin->SetLiteralText(text);
}

void UIRShopWindow::OnClickADFree() {
    UserLogic& ads = *LogicMgr::Get()->m_userLogic;
    if (ads.IsShowAdShopRCoin() && ads.UpdateNewAdShopRCoin() < 1) ads.WatchNewAdShopRCoin({});
}

void UIRShopWindow::RefreshOffers() {
    uiShopBanners->RefreshShow();
    iceBreakItem->InitItem(ShopSpecialOffers::IceBreakGift(), EShopLimtiSpecial::Icebreak, 0);
    newerGiftItem->InitItem(ShopSpecialOffers::NewerGift(), EShopLimtiSpecial::NewerGift, 0);
    for (int i = 0; i < limitGiftItems.Count(); ++i)
        limitGiftItems[i]->InitItem(ShopSpecialOffers::LimitGift(i), EShopLimtiSpecial::LimitGift, i);
    bool any = iceBreakItem->GetNode()->IsActiveSelf() || newerGiftItem->GetNode()->IsActiveSelf();
    for (const Ref<UIShopLimitSpecialItem>& item : limitGiftItems) any = any || item->GetNode()->IsActiveSelf();
    objSpecials->SetActive(any);
}

void UIRShopWindow::RefreshUI() {
    if (m_listItem.empty()) {
        List<Shared<ConfigRMoneyShop>> rows = Config::Get()->rmoney_shop_config->values();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->showOrder > b->showOrder; });
        for (const Shared<ConfigRMoneyShop>& row : rows) {
            if (row->exchangeType != ForEveryone && row->exchangeType != ForVips) continue;
            const Ref<Node> made = rShopItem->Clone(row->exchangeType == ForEveryone ? nonVipContent : vipContent);
            made->SetActive(true);
            const Ref<UIRShopItem_New> item = made->Get<UIRShopItem_New>();
            item->Init(row);
            m_listItem.push_back(item);
        }
    } else {
        for (const Ref<UIRShopItem_New>& item : m_listItem) item->RefreshUI();
    }
    objNonVip->SetActive(!UserData().IsVip());
    // The R-coin dot has been seen: the bar's refresh below and the lobby's would raise it again while it is due.
    constexpr int RedDotDue = 1, RedDotSeen = 2;
    if (ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true) == RedDotDue)
        ISavedPrefs::SetInt(ISavedPrefs::RedPointTopRMoney, RedDotSeen, true);
    uiTopPanel->SetRedDot(ERedDotType::LobbyTopRMoney, false);
    uiTopPanel->RefreshTopUI();
}

void UIRShopWindow::OnFrame() {
    UIShopPage::OnFrame();
    if (++m_frames >= VideoRefreshFrames) {
        m_frames = 0;
        RefreshVideoRCoin();
    }
    // The bar's ticket timer, unless the lobby is already asking for the tickets that came back.
    m_fUpdateTime += Time::Delta();
    if (m_fUpdateTime >= 1 && !LogicMgr::Get()->m_LobbyLogic->m_bSendRecoverWaiting) {
        uiTopPanel->CheckTicketTimer();
        m_fUpdateTime = 0;
    }
    m_fDeltaSecondTime += Time::Delta();
    if (m_fDeltaSecondTime < 1) return;
    m_fDeltaSecondTime = 0;
    for (const Ref<UIRShopItem_New>& item : m_listItem) item->UpdateShow();
    if (uiShopBanners->GetNode()->IsActiveSelf()) uiShopBanners->UpdateShow();
}

// The diamond shop comes over this one, which goes once it is there, and takes its back along.
void UIRShopWindow::OnClickDiamond() {
    uiTopPanel->PlayHideAnim();
    Delay::After(BarHideSeconds, {this, [this] {
                                      if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
                                          shop->ShowWindow({}, EVipSourceType::RShop, {this, [this] { Hide(); }},
                                                           m_bIsShowTopAnim, m_backCallBack);
                                  }});
}

void UIRShopWindow::OnClickExchange() {
    UI::Get()->ShowWindow<UIRShopExchangeWindow>();
}

// One row

void UIRShopItem_New::OnCreated() {
    btnItem->onClick.Add(this, &UIRShopItem_New::OnClickItem);
}

void UIRShopItem_New::Init(const Shared<ConfigRMoneyShop>& config) {
    m_config = config;
    RefreshUI();
}

void UIRShopItem_New::RefreshUI() {
    const ConfigRMoneyShop& row = *m_config;
    txtPrice->SetLiteralText(Concat(row.rmoneyPrice));
    // An old price at or below the new one is no discount: shown, it read as "-25%". Shown, it is struck through.
    const bool discounted = row.origonPrice > row.rmoneyPrice;
    objDiscount->SetActive(discounted);
    txtOrigin->OwnNode().SetActive(discounted);
    if (discounted) {
        txtOrigin->SetMarkup(UtilUI::StruckPrice(Concat(row.origonPrice)));
        txtDiscount->SetLiteralText(UtilUI::GetDiscountNumer(row.origonPrice, row.rmoneyPrice));
    }
    if (row.showType == Pack) {
        imgIcon->RefreshGeneralGift(row.icon);
        txtCount->SetLiteralText("1");
    } else {
        const List<std::string> award = Strings::Split(row.awardStr, ',');
        imgIcon->RefreshShow(Numbers::ParseInt(award.front()).value_or(0));
        txtCount->SetLiteralText(award.HasIndex(1) ? award[1] : "1");
    }
    txtName->SetText(row.itemName);
    m_limitData = UtilString::SplitToInt(row.limitStr, ',');
    const std::string label = GetCountLimitStr();
    txtRemain->SetLiteralText(label);
    txtRemain->OwnNode().SetActive(!label.empty());
    txtTime->OwnNode().SetActive(false);
    ReadTimeWindow();
    UpdateShow();
}

void UIRShopItem_New::ReadTimeWindow() {
    m_startTime = m_endTime = 0;
    const int kind = m_limitData.empty() ? NoLimit : m_limitData.front();
    if (kind != Timed && kind != TimedCounted) return;
    const auto start = DateTime::Parse(m_config->startTime);
    const auto end = DateTime::Parse(m_config->endTime);
    if (!start || !end) {
        Log::Error("二级货币，转换时间失败，startTime = ", m_config->startTime, " endTime = ", m_config->endTime);
        return;
    }
    m_startTime = UtilTime::CovertDateTimeToInt(*start);
    m_endTime = UtilTime::CovertDateTimeToInt(*end);
    Log::Info("二级货币，转换时间，m_startTime = ", m_startTime, " m_endTime = ", m_endTime);
}

bool UIRShopItem_New::IsLimited() const {
    return !m_limitData.empty() && m_limitData.front() != NoLimit;
}

bool UIRShopItem_New::IsInTimeWindow() const {
    if (m_startTime == 0 || m_endTime == 0) return true;
    const int64_t now = UtilTime::GetServerTime();
    return m_startTime <= now && now <= m_endTime;
}

void UIRShopItem_New::RefreshRemainTime() {
    if (m_startTime == 0 || m_endTime == 0) return;
    const bool inside = IsInTimeWindow();
    OwnNode().SetActive(inside);
    txtTime->OwnNode().SetActive(inside);
    if (!inside) return;
    const std::string left = UtilString::GetRemainTimeStr(m_endTime, RemainTimeClockDays, EMulTextType::FirstUpper);
    if (left != txtTime->Text()) txtTime->SetLiteralText(left);
}

int UIRShopItem_New::GetRemainCount() const {
    const int kind = m_limitData.empty() ? NoLimit : m_limitData.front();
    if (kind == NoLimit || kind == Timed) return Unlimited;
    const int most = m_limitData.Count() > 1 ? m_limitData[1] : 0;
    return std::max(0, most - UserData().GetRExchagneCount(m_config->itemId));
}

// The label names the period in which the count starts again.
std::string UIRShopItem_New::GetCountLimitStr() const {
    if (m_limitData.Count() < 2) return "";
    switch (m_limitData.front()) {
        case Daily: return Text("^text_rshop_day", m_limitData[1]);
        case Weekly: return Text("^text_rshop_week", m_limitData[1]);
        case Monthly: return Text("^text_rshop_month", m_limitData[1]);
        default: return "";
    }
}

bool UIRShopItem_New::IsDimmed() const {
    return !HaveRemainCount() || (m_config->exchangeType == ForVips && !UserData().IsVip());
}

void UIRShopItem_New::UpdateShow() {
    RefreshRemainTime();
    RefreshSoldState();
}

void UIRShopItem_New::RefreshSoldState() {
    imgSoldout->SetActive(!HaveRemainCount());
    canvasGroup->SetAlpha(IsDimmed() ? DimmedAlpha : 1);
}

void UIRShopItem_New::OnClickItem() {
    if (!IsDimmed()) {
        if (m_config->showType == Pack) {
            if (const auto window = UI::Get()->GetWindow<UIRShopGiftWindow>()) window->ShowWindow(this, m_config);
        } else if (const auto window = UI::Get()->GetWindow<UIRShopPropWindow>()) {
            window->ShowWindow(this, m_config);
        }
        return;
    }
    if (HaveRemainCount()) LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::RShop);
}

} // namespace Zandrel
