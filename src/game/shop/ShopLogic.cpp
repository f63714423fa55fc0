/*
 * Decides what a player sees between wanting something and paying for it. The StartPay overloads
 * reduce their argument to an id and a price and meet in StartPayWithPrice, which may put the
 * coupon picker in front of PayManager. The reading screens enter through BookOpenPurchaseWindow,
 * which opens a shop or walks a chain of gift offers whose close callbacks lead on to the next
 * window. The VIP page works the same way, with its result deciding what follows. The remaining
 * methods compute gift periods and VIP rewards from the user's data and the configuration.
 */
#include "game/shop/ShopLogic.h"

#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/ads/AdLogic.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/EPayItem.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/coupons/UICoponWindow.h"
#include "game/shop/pay/PayItem.h"
#include "game/shop/shops/UIPurchaseTicketWindow.h"
#include "game/shop/vip/UINewVipPassWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

void ShopLogic::StartPay(int payId, Action<int> callBack, const std::string& infullScene,
                         const ExtendParame& extendParame, Vec3 flyPos, int PropId, int expireTime,
                         bool showFlyAnimation) {
    // An id alone carries no price, so the item is looked up first; the price is what decides
    // whether the coupon picker appears.
    const PayItem item = PayItem::ById(payId);
    if (!item) return Log::Error(Format("未找到商品:{}", payId));
    StartPayWithPrice(item.Id(), item.PayUsd(), std::move(callBack), infullScene, extendParame, flyPos, PropId,
                      expireTime, showFlyAnimation);
}

void ShopLogic::StartPay(const Shared<ConfigInfull>& row, Action<int> callBack, const std::string& infullScene,
                         const ExtendParame& extendParame, Vec3 flyPos, int PropId, int expireTime,
                         bool showFlyAnimation) {
    StartPayWithPrice(row->payId, row->payUsd, std::move(callBack), infullScene, extendParame, flyPos, PropId,
                      expireTime, showFlyAnimation);
}

void ShopLogic::StartPay(const Shared<ConfigGift>& row, Action<int> callBack, const std::string& infullScene,
                         const ExtendParame& extendParame, Vec3 flyPos, int PropId, int expireTime,
                         bool showFlyAnimation) {
    StartPayWithPrice(row->giftId, row->payUsd, std::move(callBack), infullScene, extendParame, flyPos, PropId,
                      expireTime, showFlyAnimation);
}

void ShopLogic::StartPayWithPrice(int id, int payUsd, Action<int> callBack, const std::string& infullScene,
                                  const ExtendParame& extendParame, Vec3 flyPos, int PropId, int expireTime,
                                  bool showFlyAnimation) {
    // Payment starts directly when the price is under the lowest coupon limit or there is no UI to
    // show a picker in. With a lowest limit of 500, a price of 499 skips the picker and 500
    // reaches it.
    if (payUsd < PropData().GetLowestCoponLimit() || !UI::Get())
        return PayManager::StartPay(id, std::move(callBack), infullScene, extendParame, flyPos, PropId, expireTime,
                                    showFlyAnimation);
    // The picker's answer replaces the coupon given; closing it buys nothing.
    const auto picker = UI::Get()->GetWindow<UICoponWindow>();
    if (!picker) return;
    // The picker answers after this method has returned, so the lambda copies the scene and the
    // extra parameters, which came in by reference. PropId and expireTime are left out because the
    // picked coupon's id and expiry take their places.
    picker->ShowWindow(payUsd, {this, [id, callBack, infullScene, extendParame, flyPos, showFlyAnimation](
                                          int couponId, int couponExpiry) {
                                    PayManager::StartPay(id, callBack, infullScene, extendParame, flyPos, couponId,
                                                         couponExpiry, showFlyAnimation);
                                }});
}

void ShopLogic::OpenPurchaseWindow(EShopShort shortType, EGiftSourceType) {
    if (!UI::Get()) return;
    // TICKET is the one value with a window of its own; every other short type lands in the same
    // shop window.
    if (shortType == EShopShort::TICKET) {
        UI::Get()->ShowWindow<UIPurchaseTicketWindow>();
    } else if (const auto shop = UI::Get()->GetWindow<UIShopWindow>()) {
        shop->ShowWindow({}, EVipSourceType::Normal);
    }
}

void ShopLogic::BookOpenPurchaseWindow(EShopShort shortType, EGiftSourceType giftSourceType,
                                       ReadingRechargeFrom openRecharge, const std::string& optionId,
                                       bool isDiamondNotEnough) {
    DataCenterUser& user = UserData();
    constexpr int GiftChainModel = 2;
    // Gift model 2 leaves here altogether, since its chain opens its own windows and sends its own
    // report. The other models open the plain window and are reported below.
    if (user.m_iLimitGiftModel == GiftChainModel)
        return HandleNewNewGiftBookPurchaseWindow(shortType, openRecharge, optionId, isDiamondNotEnough);
    OpenPurchaseWindow(shortType, giftSourceType);
    const auto book = BookData().GetBookDataById(user.m_iCurBookId, true);
    // The window is already open at this point, so an unknown current book costs the report and
    // not the player's way to the shop.
    if (!book) return;
    TATools::SendReadingRecharge(book->m_iBigBookId, book->m_iId, book->GetCurChapterOrderNum(), user.m_iCurScriptId,
                                 optionId, user.m_iLimitGiftId, user.m_iLimitGiftModel, int(openRecharge));
}

// Tries the ice-break gift first, and just for a shortage of diamonds; otherwise it hands over to
// the limit gift. The trigger type passed on tells the two cases apart: 4 when the player opened
// this without a shortage, 3 when diamonds were lacking and no ice-break gift was triggered.
void ShopLogic::HandleNewNewGiftBookPurchaseWindow(EShopShort shortType, ReadingRechargeFrom openRecharge,
                                                   const std::string& optionId, bool isDiamondNotEnough) {
    constexpr int ByReadingButton = 4, ByDiamondsLacking = 3;
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    if (!gifts) return OpenShopWindow();
    int triggerType = ByReadingButton;
    if (isDiamondNotEnough) {
        // An option that has already triggered the gift is not tried again, so choosing it once
        // more goes on to the limit gift.
        if (gifts->IsLimitGiftDiamondNotEnoughTrigger() && !gifts->IsOptionTriggered(optionId)) {
            const bool triggered = gifts->TriggerIceBreakGift(
                {this, [this, openRecharge, optionId] {
                     SendTAReadingRecharge(EShopLimtiSpecial::Icebreak, openRecharge, optionId);
                     // Looked up again when the callback runs, as the lambda does not hold on to
                     // `gifts`. Closing the ice-break window leads to the shop.
                     if (const auto logic = LogicMgr::Get()->m_GiftLogic)
                         logic->ShowIceBreakWindow(EGiftSourceType::Book_Not_Enough, {},
                                                   {this, &ShopLogic::OpenShopWindow}, "");
                 }});
            // A triggered gift ends the chain here, because its callback opens the window; going
            // on would put a second offer on top.
            if (triggered) return;
        }
        triggerType = ByDiamondsLacking;
    }
    HandleOpenLimitGiftWindow(triggerType, optionId, openRecharge, shortType);
}

// Triggers a fresh limit gift if one may start, else shows the one that is enabled, else falls
// back to OpenBookShopWindow. The caller must have checked that m_GiftLogic exists, as `gifts` is
// used here without a test.
void ShopLogic::HandleOpenLimitGiftWindow(int triggerType, const std::string& optionId,
                                          ReadingRechargeFrom openRecharge, EShopShort) {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    const auto ads = LogicMgr::Get()->m_adLogic;
    // True for a shortage met while selecting, with the new ad type in use and the global ad state
    // not yet on. In that case closing the offer switches to the ads instead of opening the shop.
    const bool adsWait =
        openRecharge == ReadingRechargeFrom::OnSelect && ads && ads->GetIsNewAdType() && !ads->GetGlobalAdState();
    const Action<> close =
        adsWait ? Action<>{this, &ShopLogic::RefreshTriggerAdGlobal} : Action<>{this, &ShopLogic::OpenShopWindow};
    // Takes `close` by copy because the callback may outlive this call. It shows the window for a
    // newly triggered gift; a gift that is already enabled is shown directly further down.
    const auto show = [this, close] {
        if (const auto logic = LogicMgr::Get()->m_GiftLogic) {
            logic->ShowLimitGiftWindow(EGiftSourceType::Book_Not_Enough, {}, close, "");
            logic->RefreshShow();
        }
    };
    // TriggerLimitGift stands last because it acts and does not just ask: the short circuit keeps
    // it from running unless both checks before it pass. When it returns true, `show` is
    // responsible for the window, so this method just reports and leaves.
    if (!gifts->IsLimitGiftDiamondNotEnoughTrigger() && gifts->IsLimitGiftCanTrigger() &&
        gifts->TriggerLimitGift(triggerType, {this, show}, optionId))
        return SendTAReadingRecharge(EShopLimtiSpecial::LimitGift, openRecharge, optionId);
    if (!gifts->IsLimitGiftEnable()) return OpenBookShopWindow();
    gifts->ShowLimitGiftWindow(EGiftSourceType::Book_Not_Enough, {}, close, "");
    SendTAReadingRecharge(EShopLimtiSpecial::LimitGift, openRecharge, optionId);
}

// Reports which offer met the reader, and where in the book. The goods id comes from the gift
// logic according to `kind`; a kind outside the three cases sends nothing, and neither does a
// missing book or gift logic.
void ShopLogic::SendTAReadingRecharge(EShopLimtiSpecial kind, ReadingRechargeFrom openRecharge,
                                      const std::string& optionId) {
    const DataCenterUser& user = UserData();
    const auto book = BookData().GetBookDataById(user.m_iCurBookId, true);
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    if (!book || !gifts) return;
    int goods = 0;
    switch (kind) {
        case EShopLimtiSpecial::Icebreak: goods = gifts->GetIceBreakGiftId(); break;
        case EShopLimtiSpecial::LimitGift: goods = gifts->GetLimitGiftId(); break;
        case EShopLimtiSpecial::NewerGift: goods = gifts->GetNewerGiftId(); break;
        default: return;
    }
    TATools::SendReadingRecharge(book->m_iBigBookId, book->m_iId, book->GetCurChapterOrderNum(), user.m_iCurScriptId,
                                 optionId, goods, user.m_iLimitGiftModel, int(openRecharge));
}

// The new gift goes in front of the shop while it is enabled. Its close callback is
// OpenShopWindow, so a player who turns it down still arrives at the shop.
void ShopLogic::OpenBookShopWindow() {
    const auto gifts = LogicMgr::Get()->m_GiftLogic;
    if (!gifts || !gifts->IsNewGiftEnable()) return OpenShopWindow();
    gifts->ShowNewGiftWindow(EGiftSourceType::Book_Not_Enough, {}, {this, &ShopLogic::OpenShopWindow}, "");
}

// Runs as the close callback of the limit gift window when ads can take the shop's place. The ad
// state is triggered before the windows refresh, so that what they redraw can reflect it; windows
// that are not found are skipped and not created.
void ShopLogic::RefreshTriggerAdGlobal() {
    if (const auto ads = LogicMgr::Get()->m_adLogic) ads->TriggerGlobalAdState();
    HttpMsgReq::SendTriggerAdGlobal();
    if (UI::Get()) {
        if (const auto options = UI::Get()->FindVisibleWindow<UIBookOptionWindow>()) options->RefreshBtn();
        if (const auto avatars = UI::Get()->FindWindow<UIBookSelectAvatarWindow>()) avatars->RefreshInfo();
        if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->RefreshShow();
    }
    TATools::SendBtnClick("close_new_limit_gift");
}

void ShopLogic::OpenShopWindow() {
    if (const auto shop = UI::Get() ? UI::Get()->GetWindow<UIShopWindow>() : nullptr)
        shop->ShowWindow({}, EVipSourceType::Normal);
}

void ShopLogic::ShowBuyVipWindow(int showType, Action<int> onHide, bool flyAnimation, EVipSourceType source) {
    TATools::SetPopupWindowSource(std::string(EnumName(source)));
    // Set before the page opens, so that IsVipRewardFlyAnimation already answers for this purchase
    // while the page is up.
    m_bShowFlyAnimation = flyAnimation;
    const auto page = UI::Get() ? UI::Get()->GetWindow<UINewVipPassWindow>() : nullptr;
    // Without a page the callback still hears 0, the same as a close without a purchase. For
    // CheckActVipShop that means PurchaseResultCallback runs and tries the shop.
    if (!page) return onHide(0);
    page->ShowWindow(showType, std::move(onHide), source);
}

void ShopLogic::CheckActVipShop(EShopShort shortType) {
    m_shortType = shortType;
    DataCenterUser& user = UserData();
    // The VIP page needs three things at once: a request for diamonds, a player who is not VIP,
    // and VIP enabled for that player. A VIP asking for diamonds, or anyone asking for tickets,
    // gets the shop.
    if (shortType == EShopShort::DIAMOND && !user.IsVip() && user.m_iEnableVip == 1)
        return ShowBuyVipWindow(1, {this, &ShopLogic::PurchaseResultCallback}, true, EVipSourceType::Normal);
    if (const auto shop = UI::Get() ? UI::Get()->GetWindow<UIShopWindow>() : nullptr)
        shop->ShowWindow({}, EVipSourceType::Normal);
}

// Tells 0, no purchase, from 1, bought; other results do nothing. After a purchase just the
// windows now visible are redrawn, since their buttons and prices were drawn before the player had
// VIP.
void ShopLogic::PurchaseResultCallback(int result) {
    if (result == 0) {
        if (const auto shop = UI::Get() ? UI::Get()->GetWindow<UIShopWindow>() : nullptr)
            shop->ShowWindow({}, EVipSourceType::Normal);
    } else if (result == 1 && UI::Get()) {
        if (const auto avatars = UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>()) avatars->RefreshInfo();
        if (const auto options = UI::Get()->FindVisibleWindow<UIBookOptionWindow>()) options->RefreshBtn();
        if (const auto model = UI::Get()->FindVisibleWindow<UIStoryModelWindow>()) model->RefreshBtn();
    }
}

int ShopLogic::GetNewRegularGiftLeftTime() const {
    // Three days of 86400 seconds. A player registered at 1000000 has 59200 seconds left at server
    // time 1200000, and -40800 at 1300000.
    constexpr int NewPlayerSeconds = 259200;
    return UserData().m_iRegDate + NewPlayerSeconds - UtilTime::GetServerTime();
}

bool ShopLogic::IsNewRegularGift() const {
    // Exactly 0 seconds left already counts as over.
    return UserData().m_iGiftEnableNewer == 1 && GetNewRegularGiftLeftTime() > 0;
}

bool ShopLogic::IsShowRegularGift() const {
    // A reset type of 1 or more shows the regular gifts regardless of the player's age; with a
    // lower one they appear just during the new player's period.
    return UserData().m_iGiftResetType >= 1 || IsNewRegularGift();
}

bool ShopLogic::IsPackageBuyDuringNewStage(int giftId) const {
    constexpr int NewPlayerSeconds = 259200;
    const DataCenterUser& user = UserData();
    const int bought = user.m_dicInfullTime.Get(Concat(giftId));
    // Both ends of the three days count as inside. The period must also still be running, so the
    // answer turns false once it ends, even for a gift bought within it.
    return IsNewRegularGift() && bought >= user.m_iRegDate && bought <= user.m_iRegDate + NewPlayerSeconds;
}

bool ShopLogic::IsHideVipTop() const {
    const auto top = UI::Get() ? UI::Get()->FindTopWindow() : nullptr;
    return top && (top.As<UIShopWindow>() || top.As<UIRShopWindow>());
}

bool ShopLogic::IsFirstVipBought() const {
    // The parameter defaults to 1, so the purchase counts are consulted just when the
    // configuration sets another value.
    if (WorldParam("skip_firt_pass", 1) == 1) return true;
    const DataCenterUser& user = UserData();
    return user.GetPayIdBuyCount({int(EPayItem::FirstVip)}) >= 1 ||
           user.GetPayIdBuyCount({int(EPayItem::VipSubscription)}) > 0;
}

// With the standard rewards, the world parameter's first entry; else what the month's top-up gives.
int ShopLogic::GetVipImmediateDiamondCount() const {
    if (UserData().m_iInfullRewardIndex == 0) {
        // Entries are separated by '|' and their fields by ','. The default "1,120|2,20" gives
        // "1,120" as the first entry, and its second field makes the result 120. An entry without
        // a second field, or with one that is not a number, gives 0.
        const std::string first =
            Strings::Split(WorldParam("vip_first_diamonds", std::string("1,120|2,20")), '|').front();
        const List<std::string> numbers = Strings::Split(first, ',');
        return numbers.HasIndex(1) ? Numbers::ParseInt(numbers[1]).value_or(0) : 0;
    }
    const auto& table = *Config::Get()->infull_config;
    return Numbers::ParseInt(table.GetRewardNum(table.GetInfullConfigById(int(EPayItem::VIP)))).value_or(0);
}

int ShopLogic::GetVipUpToDiadmondCount() const {
    constexpr int MoreDays = 29;
    // With reward index 0 and both default parameters this is 120 + 29 * 10 = 410.
    return GetVipImmediateDiamondCount() + MoreDays * WorldParam("vip_daily_diamonds", 10);
}

int ShopLogic::GetMonthCardImmediateDiamondCount() const {
    constexpr int StandardCard = 100;
    // Reward index 0 has a fixed amount here, unlike the VIP count, which reads a world parameter;
    // other indexes take the DiamondCard row's reward, or 0 if it does not parse.
    if (UserData().m_iInfullRewardIndex == 0) return StandardCard;
    const auto& table = *Config::Get()->infull_config;
    return Numbers::ParseInt(table.GetRewardNum(table.GetInfullConfigById(int(EPayItem::DiamondCard)))).value_or(0);
}

} // namespace Zandrel
