/*
 * Holds the id of the day's exclusive gift and drives its daily cycle. ParseInfo stores a gift,
 * where an id of 0 stands for none, and IsEnable guards the entry, the red point and the windows
 * by that id. InitResetTime has to run before StartTimer, which waits for the time it computes. At
 * the reset the gift is dropped, a second timer waits out the random delay, and then the service
 * is asked for the next gift and the cycle is set up again.
 */
#include "game/shop/exclusive/ExclusiveGiftLogic.h"

#include "engine/core/Random.h"
#include "game/activities/UIActivityWindow.h"
#include "game/config/Config.h"
#include "game/config/offers/ConfigExclusiveGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/TimerMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/exclusive/UIExclusiveOfferWindow.h"
#include "game/shop/exclusive/UIExclusiveRewardsWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// The random wait after the reset before the next gift is asked for, in seconds, both ends included.
constexpr int ShortestDelay = 1, LongestDelay = 59;

} // namespace

// The activity entry

bool ExclusiveGiftLogic::HaveRedPoint() {
    // The activity entry has its own saved flag, up until the entry is tapped. The floating button
    // goes by ExclusiveGiftDayFirstShow instead, so lowering one leaves the other alone.
    return ISavedPrefs::GetBool(ISavedPrefs::exclusiveRedPoint, true, true);
}

bool ExclusiveGiftLogic::IsShow() {
    return SystemActivityLogic::IsShow() && IsEnable();
}

void ExclusiveGiftLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Lowered before the window opens, so the centre's redraw, which runs when that window hides,
    // already finds it down.
    ISavedPrefs::SetBool(ISavedPrefs::exclusiveRedPoint, false, true);
    ShowWindow(EGiftSourceType::Banner, Action<>(this, [] {
                   if (!UI::Get()) return;
                   if (const auto centre = UI::Get()->FindWindow<UIActivityWindow>()) centre->UpdateShow();
               }));
}

bool ExclusiveGiftLogic::IsEnable() const {
    return DataCenter::Get() && DataCenter::Get()->m_dataCenterUser && UserData().m_iEnableExclusiveGift == 1 &&
           m_iExclusiveGiftId > 0;
}

bool ExclusiveGiftLogic::ShowWindow(EGiftSourceType source, Action<> callback) {
    // When this returns false the callback is dropped without being run, so a caller that depends
    // on it has to look at the result.
    if (!IsEnable()) return false;
    const Shared<ConfigExclusiveGift> offer = Config::Get()->exclusive_gift->Find(m_iExclusiveGiftId);
    if (!offer) {
        Log::Warning("Show Fail, GiftId ={} No Exist", m_iExclusiveGiftId);
        return false;
    }
    if (!UI::Get()) return false;
    switch (EExclusiveGiftType(offer->giftType)) {
        case EExclusiveGiftType::Rewards:
            TATools::SetPopupWindowSource(UIGiftLogic::SourceName(source));
            UI::Get()->GetWindow<UIExclusiveRewardsWindow>()->ShowWindow(std::move(callback), source);
            return true;
        case EExclusiveGiftType::Offers:
            TATools::SetPopupWindowSource(UIGiftLogic::SourceName(source));
            UI::Get()->GetWindow<UIExclusiveOfferWindow>()->ShowWindow(std::move(callback), source);
            return true;
        default: return false;
    }
}

bool ExclusiveGiftLogic::IsShowRedPoint() const {
    return IsEnable() && ISavedPrefs::GetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 1, true) == 1;
}

// The update time tells a new gift from a repeat: a text with the `ut` already held changes
// nothing. An empty text drops the gift, while an unreadable one keeps it.
bool ExclusiveGiftLogic::ParseInfo(const std::string& json) {
    if (json.empty()) {
        m_iExclusiveGiftId = 0;
        return false;
    }
    ExclusiveGiftData data;
    try {
        data = Json::Read<ExclusiveGiftData>(json);
    } catch (const Error& error) {
        Log::Error("The exclusive gift does not read: {}", error.what());
        return false;
    }
    if (data.ut == mUpdateTime) return false;
    // Zero is the value before the first gift is read and after Clear. That first gift may have
    // been seen earlier in the day, so it raises the red point only on the day's first login; a
    // gift that comes later raises it regardless.
    const bool duringPlay = mUpdateTime != 0;
    m_iExclusiveGiftId = data.gid;
    mUpdateTime = data.ut;
    if (duringPlay || UserData().m_iDayFirstLogin == 1)
        ISavedPrefs::SetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 1, true);
    return true;
}

// The daily reset

void ExclusiveGiftLogic::InitResetTime() {
    const int now = UtilTime::GetServerTime();
    const List<std::string> parts = Strings::Split(UserData().m_sExclusiveResetTime, ":");
    const auto part = [&](int index) {
        return parts.HasIndex(index) ? Numbers::ParseInt(Strings::Trim(parts[index])).value_or(0) : 0;
    };
    const int hour = part(0), minute = part(1), second = part(2);
    // "8:30:0" gives 30600. At 07:00 the reset is today's 08:30; at 10:00 that has gone by and a
    // day is added. Missing or unreadable parts count as 0.
    const int at = hour * UtilTime::HOUR_SECOND + minute * UtilTime::MINUTE_SECOND + second;
    mResetTime = UtilTime::GetDayZeroHourSecond(now, 0) + at;
    // "0:0:0" is the coming midnight, never the one just past.
    if (at == 0 || mResetTime < now) mResetTime += UtilTime::DAY_SECOND;
    // The upper bound is left out of the draw, so the + 1 lets 59 come up.
    mDelayTime = Engine::Random::Range(ShortestDelay, LongestDelay + 1);
}

void ExclusiveGiftLogic::StartTimer() {
    if (UserData().m_iEnableExclusiveGift != 1) return;
    TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftMain);
    // A reset time already past gives a wait of 0, not a negative one.
    const float wait = float(std::max(0, mResetTime - UtilTime::GetServerTime()));
    TimerMgr::Get()->AddSingleTimer(TimerKey::ExclusiveGiftMain, wait,
                                    Action<>(this, [this] { HandleExclusiveGiftReset(); }));
}

void ExclusiveGiftLogic::HandleExclusiveGiftReset() {
    OverGift();
    TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftDelay);
    TimerMgr::Get()->AddSingleTimer(TimerKey::ExclusiveGiftDelay, float(mDelayTime),
                                    Action<>(this, [this] { SyncExclusiveGiftData(); }));
}

void ExclusiveGiftLogic::OverGift() {
    // The windows are told before the id is cleared, because the offer window picks its text by
    // IsEnable; clearing first would turn its reset message into the expired one.
    if (UI::Get()) {
        if (const auto rewards = UI::Get()->FindVisibleWindow<UIExclusiveRewardsWindow>())
            rewards->HandleRefreshExclusiveGift();
        if (const auto offers = UI::Get()->FindVisibleWindow<UIExclusiveOfferWindow>())
            offers->HandleRefreshExclusiveGift();
    }
    m_iExclusiveGiftId = 0;
    RefreshShows();
}

void ExclusiveGiftLogic::SyncExclusiveGiftData() {
    // This compares the clock with the reset that has just passed, so it must come before
    // InitResetTime moves mResetTime on to the next day; the other way round, no request would go
    // out.
    CheckRefreshGift();
    InitResetTime();
    StartTimer();
}

void ExclusiveGiftLogic::CheckRefreshGift() {
    // Asked once a day: an answer lost on the way back would leave the day without its gift, so it goes once more.
    if (UserData().m_iEnableExclusiveGift == 1 && mResetTime < UtilTime::GetServerTime())
        SendAgainWhenLost(HttpMsgReq::SendRefreshExclusiveGift(), HttpMsgId::EXCLUSIVE_GIFT_REFRESH);
}

// Buying

void ExclusiveGiftLogic::OnGiftBought(int exclusiveId) {
    // A sheet left open across the reset must not take the next day's gift away.
    if (exclusiveId != m_iExclusiveGiftId) return;
    // Cleared before the refreshes, so that what they redraw finds no gift on offer.
    m_iExclusiveGiftId = 0;
    if (const auto lobby = LogicMgr::Get()->m_newLobbyLogic) lobby->RefreshLobbyCaseFloat(LobbyFloatRedPointType::Gift);
    RefreshShows();
}

void ExclusiveGiftLogic::RefreshShows() {
    if (!UI::Get()) return;
    if (const auto ending = UI::Get()->FindVisibleWindow<UIBookEndingWindow>()) ending->RefreshExclusiveBtnShow();
    if (const auto centre = UI::Get()->FindVisibleWindow<UIActivityWindow>()) centre->UpdateShow();
}

void ExclusiveGiftLogic::Clear() {
    // With mUpdateTime at 0 the next ParseInfo counts as the first one again; mResetTime stays
    // until InitResetTime computes it anew.
    mDelayTime = 0;
    m_iExclusiveGiftId = 0;
    mUpdateTime = 0;
}

} // namespace Zandrel
