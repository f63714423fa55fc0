/*
 * Shows the exclusive gift made of a single package, with its rewards, price and countdown. Show
 * resolves the logic's gift id to an offer and the offer's first pay id to a package, and opens
 * the window only when both are found. A purchase is settled in ExclusiveGiftLogic before the
 * window hides. The routine that Show starts and the taps on rewards share one bubble and the flag
 * m_bubbleShown. Hide marks the gift as seen and runs the caller's callback.
 */
#include "game/shop/exclusive/UIExclusiveRewardsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/offers/ConfigExclusiveGift.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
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
#include "game/widgets/props/UIPropBubble.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr std::string_view BubbleKeyPrefix = "acc_exclusive6";
constexpr std::string_view BubbleKey = "exclusive_1_1";
// In seconds: the wait after Show before the bubble comes up by itself, then how long until it is
// closed.
constexpr float BubbleDelay = 1, BubbleTime = 2;
constexpr float BubbleRaise = 0.5f;
/// Between the bubble and the description above it, in the window's units.
constexpr float BubbleClearance = 12;
constexpr std::string_view NoCountdown = "00:00:00";

ExclusiveGiftLogic& Logic() {
    return *LogicMgr::Get()->m_ExclusiveGiftLogic;
}

/// The package's purchase ends in the logic: the window may be gone, or showing the next day's gift, by then.
Action<int> SettleRewards(int exclusiveId, int giftId) {
    return Action<int>(&Logic(), [exclusiveId, giftId](int result) {
        // Results other than 1 change nothing. Both ids were captured at the tap, as the window's
        // members may belong to another gift when the result comes.
        if (result != 1) return;
        Logic().OnGiftBought(exclusiveId);
        TATools::NewGiftBuySucess("ExclusiveGift", giftId);
        if (!UI::Get()) return;
        const auto window = UI::Get()->FindVisibleWindow<UIExclusiveRewardsWindow>();
        if (window && window->ShownGiftId() == exclusiveId) window->Hide();
    });
}

} // namespace

REGISTER_COMPONENT(UIExclusiveRewardsProp)
REGISTER_COMPONENT(UIExclusiveRewardsWindow)

// A reward

void UIExclusiveRewardsProp::OnCreated() {
    btnProp->onClick.Add(this, &UIExclusiveRewardsProp::OnClick);
}

void UIExclusiveRewardsProp::SetProperty(const List<int>& entry, Action<Ref<Node>, int> onClick) {
    // A short entry falls back to 0 for the missing part, so {12} shows prop 12 with "0".
    mPropId = entry.HasIndex(0) ? entry[0] : 0;
    mPropAmount = entry.HasIndex(1) ? entry[1] : 0;
    imgProp->RefreshShow(mPropId);
    labAmount->SetLiteralText(Concat(mPropAmount));
    OwnNode().SetActive(true);
    callback = std::move(onClick);
}

void UIExclusiveRewardsProp::OnClick() {
    // The reward's own node goes along, so that the bubble can be placed over the picture that was
    // tapped.
    if (callback) callback(Ref<Node>(&OwnNode()), mPropId);
}

// The window

void UIExclusiveRewardsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIExclusiveRewardsWindow::OnClickPurchase);
}

void UIExclusiveRewardsWindow::ShowWindow(Action<> callback, EGiftSourceType source) {
    mPopupCallback = std::move(callback);
    m_giftSource = source;
    Show();
}

void UIExclusiveRewardsWindow::Show() {
    const int giftId = Logic().GetGiftId();
    mExclusiveConfig = Config::Get()->exclusive_gift->Find(giftId);
    const List<std::string> payIds =
        mExclusiveConfig ? Strings::SplitNonEmpty(mExclusiveConfig->payId, ',') : List<std::string>();
    // Leaving through Hide, not a bare return, still runs the stored callback, so a caller that
    // waits for the window to close carries on.
    if (payIds.empty()) {
        Log::Error("专属礼包数据不存在,或计费点id为空 --无法打开礼包页面 giftId ={}", giftId);
        return Hide();
    }
    // Just the first id is sold here: "101,102" offers package 101.
    const int packageId = Numbers::ParseInt(payIds.front()).value_or(0);
    mGiftConfig = Config::Get()->gift_config->GetGiftConfigById(packageId);
    if (!mGiftConfig) {
        Log::Error("礼包数据不存在,无法打开礼包页面 payId ={}", packageId);
        return Hide();
    }
    TATools::SendShowGift(mGiftConfig->giftId, m_giftSource);
    // The base Show waits until both configs are known, since RefreshShow reads mGiftConfig
    // without a check of its own.
    UIPopupWindow::Show();
    RefreshShow();
    TATools::NewGiftShowWindow("ExclusiveGift", mGiftConfig->giftId);
    StartRoutine(BubbleRoutine());
}

int UIExclusiveRewardsWindow::ShownGiftId() const {
    return mExclusiveConfig ? mExclusiveConfig->id : 0;
}

void UIExclusiveRewardsWindow::RefreshShow() {
    Countdown();
    RefreshReward();
    labPurchasePrice->SetLiteralText(mGiftConfig->GetShowPrice());
}

void UIExclusiveRewardsWindow::RefreshReward() {
    const List<List<int>> entries =
        UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(mGiftConfig));
    // Stops at the shorter list: five rewards on four slots show the first four.
    for (int i = 0; i < entries.Count() && i < propItemList.Count(); ++i)
        propItemList[i]->SetProperty(entries[i], {this, &UIExclusiveRewardsWindow::ShowBubble});
}

void UIExclusiveRewardsWindow::Countdown() {
    // A copy of the reset time as it stood at Show. The label runs down to that moment even if the
    // logic has moved on to the next day's reset.
    nextRefreshTime = Logic().GetResetTime();
    TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
    TimerMgr::Get()->AddRepeatingTimer(TimerKey::ExclusiveGiftRepeating, 0, 1,
                                       {this, &UIExclusiveRewardsWindow::RefreshCountdown});
}

void UIExclusiveRewardsWindow::RefreshCountdown() {
    // The test is strict: with 0 seconds left the label is still formatted by GetCountDownTime,
    // and the timer ends on the next tick.
    if (nextRefreshTime - UtilTime::GetServerTime() < 0) {
        labCountdown->SetLiteralText(NoCountdown);
        TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
        return;
    }
    labCountdown->SetLiteralText(UtilTime::GetCountDownTime(nextRefreshTime));
}

void UIExclusiveRewardsWindow::OnClickPurchase() {
    if (!mExclusiveConfig || mExclusiveConfig->payId.empty() || !mGiftConfig) {
        Log::Error("配置不存在，或者计费点错误。");
        return;
    }
    LogicMgr::Get()->m_ShopLogic->StartPay(mGiftConfig, SettleRewards(mExclusiveConfig->id, mGiftConfig->giftId), {},
                                           {}, {}, 0, 0, true);
    TATools::NewGiftClickBuyBtn("ExclusiveGift", mGiftConfig->giftId);
}

void UIExclusiveRewardsWindow::HandleRefreshExclusiveGift() {
    // One text in every case, unlike the offer window, whose text depends on whether the logic
    // still holds a gift.
    Dialogs::AlertTitled("^text_tips_title", "^text_exclusive_expired", {this, [this] { Hide(); }}, {}, true);
}

// The bubble

Routine UIExclusiveRewardsWindow::BubbleRoutine() {
    auto first = Seconds(BubbleDelay);
    co_await first;
    // The slots share one saved setting, so the first one with a known prop opens the bubble and
    // the rest find the setting already at 1. On later showings no slot opens it, and the bubble
    // comes by tap alone.
    for (const Ref<UIExclusiveRewardsProp>& prop : propItemList)
        if (prop->OwnNode().IsActiveSelf()) IsCanShowBubble(BubbleKey, prop->PropId(), Ref<Node>(&prop->OwnNode()));
    auto shown = Seconds(BubbleTime);
    co_await shown;
    // Closes whatever the bubble shows by now, including one opened by a tap during the wait.
    bubble->HideBubbleImmediate();
    m_bubbleShown = false;
}

bool UIExclusiveRewardsWindow::IsCanShowBubble(std::string_view key, int propId, const Ref<Node>& target) {
    const Config& config = *Config::Get();
    // The id may be a prop or a picture frame. For an unknown one the setting stays untouched, so
    // the single automatic bubble is left for the next slot. The result tells whether the id is
    // known, not whether a bubble was shown.
    if (!config.prop->GetPropByPropType(propId) && !config.picture_frame->GetFrameById(propId)) return false;
    const std::string setting = Concat(BubbleKeyPrefix, key);
    if (ISavedPrefs::GetInt(setting, 0, false) == 0) {
        ShowBubble(target, propId);
        ISavedPrefs::SetInt(setting, 1, false);
    }
    return true;
}

void UIExclusiveRewardsWindow::ShowBubble(const Ref<Node>& target, int propId) {
    // With the bubble up, a tap on any reward just closes it; seeing another reward takes a second
    // tap. IsShow is asked too, so a flag left up after the bubble has gone doesn't swallow the
    // tap.
    if (m_bubbleShown && bubble->IsShow()) {
        bubble->HideBubbleImmediate();
        m_bubbleShown = false;
        return;
    }
    if (!target) return;
    bubble->ShowBubble(target->Position() + Vec3{0, BubbleRaise, 0}, propId, 0, false);
    // Where the description above the rewards leaves the bubble too little room, it comes down over the rewards'
    // pictures, clear of the description's last line.
    Node& shown = bubble->OwnNode();
    // Measured after the bubble is placed and filled, as its top edge depends on both.
    const Node& body = *labBody->GetNode();
    // How far the bubble's top, plus the clearance scaled to world units, reaches above the
    // description's lower edge. With the top at 3.0, the edge at 2.9 and a scale of 0.01, it is
    // 0.1 + 0.12 = 0.22, and the bubble moves down by that much. Zero or less leaves it in place.
    const float over = shown.WorldRect().max.y - body.WorldRect().min.y + BubbleClearance * body.WorldScale().y;
    if (over > 0) shown.SetPosition(shown.Position() - Vec3{0, over, 0});
    m_bubbleShown = true;
}

// Closing

void UIExclusiveRewardsWindow::OnClickClose() {
    Hide();
}

void UIExclusiveRewardsWindow::Hide() {
    UIPopupWindow::Hide();
    if (ISavedPrefs::GetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 1, true) == 1)
        ISavedPrefs::SetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 0, true);
    // Emptied before the call, so a callback that leads back into Hide doesn't run a second time.
    if (const Action<> callback = std::exchange(mPopupCallback, nullptr)) callback();
    TATools::ClearPopupWindowSource();
}

void UIExclusiveRewardsWindow::OnDeactivated() {
    UIPopupWindow::OnDeactivated();
    // A countdown left running would go on writing to the label of a window no longer on screen.
    if (TimerMgr::Get()) TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
}

} // namespace Zandrel
