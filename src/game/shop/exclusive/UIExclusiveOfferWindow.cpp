/*
 * Shows the exclusive gift that sells several packages side by side, one card each. ShowWindow
 * stores the callback and the source and calls Show, which looks up the logic's current gift,
 * splits its pay ids into payList and hands them to the cards by position. A tap on a card starts
 * the payment, whose result goes to ExclusiveGiftLogic first and then closes the window. Hide
 * marks the gift as seen and runs the callback.
 */
#include "game/shop/exclusive/UIExclusiveOfferWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/offers/ConfigExclusiveGift.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/TimerMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr std::string_view NoCountdown = "00:00:00";

ExclusiveGiftLogic& Logic() {
    return *LogicMgr::Get()->m_ExclusiveGiftLogic;
}

/// As for the single package: settled by the logic, and the window hides only while it still shows that gift.
Action<int> SettleOffer(int exclusiveId) {
    return Action<int>(&Logic(), [exclusiveId](int result) {
        // Only 1 settles the purchase; other results leave the gift and the window as they are. If
        // gift 7 was bought and the window now shows gift 8, the id check below keeps it open.
        if (result != 1) return;
        Logic().OnGiftBought(exclusiveId);
        if (!UI::Get()) return;
        const auto window = UI::Get()->FindVisibleWindow<UIExclusiveOfferWindow>();
        if (window && window->ShownGiftId() == exclusiveId) window->Hide();
    });
}

} // namespace

REGISTER_COMPONENT(UIExclusiveOfferGiftCard)
REGISTER_COMPONENT(UIExclusiveOfferWindow)

// A card

void UIExclusiveOfferGiftCard::OnCreated() {
    btnBuy->onClick.Add(this, &UIExclusiveOfferGiftCard::OnClickPurchase);
}

void UIExclusiveOfferGiftCard::SetProperty(int giftId, const Ref<UIExclusiveOfferWindow>& window) {
    mGiftConfig = Config::Get()->gift_config->GetGiftConfigById(giftId);
    mOfferWindow = window;
    RefreshReward();
}

void UIExclusiveOfferGiftCard::RefreshReward() {
    if (!mGiftConfig) return;
    const List<List<int>> entries =
        UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(mGiftConfig));
    if (entries.empty() || entries[0].empty()) return;
    // Just the first entry is shown: {{12, 5}, {13, 1}} gives the icon of prop 12 and "5". An
    // entry without an amount shows 0.
    imgSmallIcon->RefreshShow(entries[0][0]);
    labItemAmount->SetLiteralText(Concat(entries[0].HasIndex(1) ? entries[0][1] : 0));
    labPurchasePrice->SetLiteralText(mGiftConfig->GetShowPrice());
}

void UIExclusiveOfferGiftCard::OnClickPurchase() {
    if (!mGiftConfig) {
        Log::Error("礼包配置不存在。");
        return;
    }
    // The id is fixed at the tap and comes from the window when there is one: after a reset the
    // logic may hold no gift or another one, while the player is still buying what the window
    // shows.
    const int shown = mOfferWindow ? mOfferWindow->ShownGiftId() : Logic().GetGiftId();
    LogicMgr::Get()->m_ShopLogic->StartPay(mGiftConfig, SettleOffer(shown), {}, {}, {}, 0, 0, true);
}

// The window

void UIExclusiveOfferWindow::ShowWindow(Action<> callback, EGiftSourceType source) {
    mPopupCallback = std::move(callback);
    sourceType = source;
    Show();
}

void UIExclusiveOfferWindow::Show() {
    UIPopupWindow::Show();
    // Kept as a member, so ShownGiftId goes on naming this gift after the logic has cleared or
    // replaced its own id.
    mExclusiveConfig = Config::Get()->exclusive_gift->Find(Logic().GetGiftId());
    if (mExclusiveConfig) {
        payList.clear();
        // "101,102" becomes {101, 102}. An unreadable id becomes 0 but keeps its place, so the
        // packages after it stay on their own cards.
        for (const std::string& id : Strings::SplitNonEmpty(mExclusiveConfig->payId, ','))
            payList.push_back(Numbers::ParseInt(id).value_or(0));
    }
    if (!payList.empty()) TATools::SendShowGift(payList[0], sourceType);
    Countdown();
    RefreshGiftCardList();
}

int UIExclusiveOfferWindow::ShownGiftId() const {
    return mExclusiveConfig ? mExclusiveConfig->id : 0;
}

void UIExclusiveOfferWindow::RefreshGiftCardList() {
    for (int i = 0; i < uiGiftCardList.Count(); ++i) {
        // Card and package share an index; packages beyond the last card are not shown.
        if (payList.HasIndex(i))
            uiGiftCardList[i]->SetProperty(payList[i], Ref<UIExclusiveOfferWindow>(this));
        else
            Log::Error("礼包计费点数量不一致 giftId ={}", ShownGiftId());
    }
}

void UIExclusiveOfferWindow::Countdown() {
    nextRefreshTime = Logic().GetResetTime();
    // The key also serves the rewards window and CountDownToExclusiveReset, so any countdown of
    // theirs ends here.
    TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
    TimerMgr::Get()->AddRepeatingTimer(TimerKey::ExclusiveGiftRepeating, 0, 1,
                                       {this, &UIExclusiveOfferWindow::RefreshCountdown});
}

void UIExclusiveOfferWindow::RefreshCountdown() {
    if (nextRefreshTime - UtilTime::GetServerTime() < 0) {
        labCountdown->SetLiteralText(NoCountdown);
        TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
        return;
    }
    labCountdown->SetLiteralText(UtilTime::GetCountDownTime(nextRefreshTime));
}

void UIExclusiveOfferWindow::HandleRefreshExclusiveGift() {
    // The logic calls this at the reset while the old id is still set, and the refresh reply calls
    // it once the new gift is stored.
    const std::string_view message = Logic().IsEnable() ? "^text_exclusive_reset" : "^text_exclusive_expired";
    Dialogs::AlertTitled("^text_tips_title", message, {this, [this] { Hide(); }}, {}, true);
}

void UIExclusiveOfferWindow::OnClickClose() {
    Hide();
}

void UIExclusiveOfferWindow::Hide() {
    UIPopupWindow::Hide();
    // Closing the window is what counts as having seen the gift; the floating button drops its red
    // point at its next refresh.
    if (ISavedPrefs::GetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 1, true) == 1)
        ISavedPrefs::SetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 0, true);
    // The member is emptied before the call, so a callback that hides this window again isn't run
    // twice, and one that shows it again keeps the newly stored callback.
    if (const Action<> callback = std::exchange(mPopupCallback, nullptr)) callback();
}

void UIExclusiveOfferWindow::OnDeactivated() {
    UIPopupWindow::OnDeactivated();
    // The check covers a deactivation that comes when the timer manager is already gone.
    if (TimerMgr::Get()) TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
}

} // namespace Zandrel
