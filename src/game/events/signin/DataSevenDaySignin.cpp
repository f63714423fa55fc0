/*
 * Turns the service's sign-in record into plain fields and works out from them when the next claim
 * opens, when the calendar ends and what missed days cost. A record, an accepted claim or an
 * expiry changes the fields; the questions are answered afresh from them and the server's clock,
 * so an answer can change with time alone. The calendar type picks the rule in nearly every
 * method. For the loop calendar the level has to be set before its row is picked, because the row
 * is found by the level.
 */
#include "game/events/signin/DataSevenDaySignin.h"

#include <cmath>

#include "game/config/Config.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/config/signin/ConfigSevenDaySigninLevel.h"
#include "game/events/signin/SevenDaySigninConstant.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

/// A whole calendar, new or returning, lasts two weeks from its start.
constexpr int CalendarSpan = 1'209'600;

int DayStart(int stamp) {
    return UtilTime::GetDayZeroHourSecond(stamp, UserData().m_TimeZoneOffset);
}

int TodayStart() {
    return DayStart(UtilTime::GetServerTime());
}

bool IsWeekly(int type) {
    return type == SevenDaySigninConstant::NEW || type == SevenDaySigninConstant::BACK;
}

} // namespace

void DataSevenDaySignin::ParseInfo(const Shared<SevenDaySignIn>& info) {
    if (!info) {
        ClearData();
        return;
    }
    m_iSigninType = info->st;
    // The record's stamps are in milliseconds. They are divided before the cast, as a present-day
    // stamp in milliseconds does not fit an int.
    m_iTriggerTime = int(info->tt / 1000);
    m_iLastSigninTime = int(info->lst / 1000);
    m_iSigninDays = info->sd;
    m_iId = info->id;
    m_iLastBackTime = int(info->lbt / 1000);
    if (m_iSigninType == SevenDaySigninConstant::LOOP) SetLevel(LevelByDays(m_iSigninDays));
}

void DataSevenDaySignin::ClearData() {
    m_iSigninType = m_iTriggerTime = m_iLastSigninTime = m_iSigninDays = m_iId = m_iLastBackTime = m_iLevel = 0;
}

// The current level may fall, but the stored one only rises: with 3 stored, a new cycle at level 1
// changes no saved value and lights no dot, while reaching 4 does both.
void DataSevenDaySignin::SetLevel(int level) {
    m_iLevel = level;
    if (ISavedPrefs::GetInt(ISavedPrefs::sevenDaySigninLevel, 0, true) >= level) return;
    ISavedPrefs::SetInt(ISavedPrefs::sevenDaySigninLevel, level, true);
    ISavedPrefs::SetBool(ISavedPrefs::sevenDaySigninLevelRedpoint, true, true);
}

void DataSevenDaySignin::HandleSignin(int signedAt) {
    m_iSigninDays += 1;
    m_iLastSigninTime = signedAt > 0 ? signedAt : UtilTime::GetServerTime();
    if (m_iSigninType != SevenDaySigninConstant::LOOP) return;
    const int oldLevel = m_iLevel;
    SetLevel(LevelByDays(m_iSigninDays));
    // A new row is picked when the level changes or a week is full, at 7, 14 and so on. From 7 to
    // 8 days at the same level the row stays.
    if (m_iLevel != oldLevel || m_iSigninDays % 7 == 0) PickLoopRow();
}

// After a claim at 23:59 the loop calendar opens again at midnight, a minute later, while the
// others wait for more than a whole day.
bool DataSevenDaySignin::CanCalim() const {
    if (IsWeekly(m_iSigninType)) return UtilTime::GetServerTime() - m_iLastSigninTime > UtilTime::DAY_SECOND;
    return m_iLastSigninTime < TodayStart();
}

int DataSevenDaySignin::GetNextClaimTime() const {
    if (IsWeekly(m_iSigninType)) return m_iLastSigninTime + UtilTime::DAY_SECOND;
    // The coming local midnight, whether or not today's claim has been made.
    return TodayStart() + UtilTime::DAY_SECOND;
}

bool DataSevenDaySignin::IsClaimed(int day) const {
    return m_iSigninDays >= day;
}

int DataSevenDaySignin::GetEndTime() const {
    if (m_iSigninType == SevenDaySigninConstant::LOOP) return 0;
    const int start = m_iSigninType == SevenDaySigninConstant::NEW ? UserData().m_iRegDate : m_iTriggerTime;
    const int end = start + CalendarSpan;
    // Once seven days are claimed the calendar closes when the next claim would have opened, if
    // that is before the two weeks are up.
    return m_iSigninDays < 7 ? end : std::min(end, GetNextClaimTime());
}

Shared<ConfigSevenDaySignin> DataSevenDaySignin::GetConfig() const {
    if (m_iSigninType == SevenDaySigninConstant::NEW) return Config::Get()->seven_day_signin_new->GetConfig(m_iId);
    if (m_iSigninType == SevenDaySigninConstant::BACK) return Config::Get()->seven_day_signin_back->GetConfig(m_iId);
    return nullptr;
}

int DataSevenDaySignin::GetSupplyCost() const {
    const int missed = GetSuppplyDays();
    // Leaves before the power below, which would otherwise take a negative exponent and charge
    // half the price for no missed days.
    if (missed <= 0) return 0;
    const auto loop = Config::Get()->seven_day_signin_loop->GetConfigById(m_iId);
    if (!loop) {
        Log::Warning("sign-in: no loop week {0}", m_iId);
        return 0;
    }
    const auto level = Config::Get()->seven_day_signin_level->GetConfigByLevel(loop->level);
    if (!level) {
        Log::Warning("sign-in: no level row {0}", loop->level);
        return 0;
    }
    // The price doubles with each further missed day: at a cost of 10, one day costs 10, two cost
    // 20 and three cost 40.
    return int(level->cost * std::pow(2.0, missed - 1));
}

// Today is not counted, since it can still be claimed: a last claim on the 10th seen on the 13th
// gives 3 - 1 = 2, for the 11th and 12th. A claim from before the current cycle began gives 0.
int DataSevenDaySignin::GetSuppplyDays() const {
    if (m_iSigninType != SevenDaySigninConstant::LOOP || m_iLastSigninTime < m_iTriggerTime) return 0;
    // A stamp of 0 reads as today, so a calendar never claimed misses nothing.
    return std::max(0, (TodayStart() - DayStart(m_iLastSigninTime)) / UtilTime::DAY_SECOND - 1);
}

// The last claim's time is kept, so a claim already made today still blocks another, and as it
// lies before the new start no missed days are counted.
void DataSevenDaySignin::Expire() {
    m_iSigninType = SevenDaySigninConstant::LOOP;
    m_iTriggerTime = UtilTime::GetServerTime();
    m_iSigninDays = 0;
    SetLevel(LevelByDays(0));
    PickLoopRow();
}

int DataSevenDaySignin::LevelByDays(int days) {
    if (const auto row = Config::Get()->seven_day_signin_level->GetLevelByDay(days)) return row->level;
    Log::Warning("sign-in: no level for {0} days", days);
    return 0;
}

void DataSevenDaySignin::PickLoopRow() {
    if (const auto row = Config::Get()->seven_day_signin_loop->GetConfigByLevel(m_iLevel)) {
        m_iId = row->signinId;
        return;
    }
    // Without a row the former id stays in place.
    Log::Warning("sign-in: no loop week for level {0}", m_iLevel);
}

} // namespace Zandrel
