/*
 * Derives the service's clock from the device's by adding one shared offset, and does calendar
 * arithmetic on the result. JuageServerTimeOffset sets that offset; before that, and after a
 * reset, it is zero and both clocks agree. Week and month starts are counted from the service's
 * current UTC day, while the local conversions shift a UTC time by the device's zone offset.
 */
#include "game/kernel/util/UtilTime.h"

namespace Zandrel {
namespace {

constexpr int WeekDays = 7;
/// Far beyond any date, yet safe to add to one.
constexpr int64_t FarthestMs = INT64_MAX / 4;

// The variable exists only so that its initializer registers the reset step.
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Reset, [] { UtilTime::serverTimeOffset = 0; });

DateTime ServerDay() {
    return UtilTime::ConvertToUtcDateTime(UtilTime::GetServerTime()).Date();
}

DateTime ServerMonth() {
    const DateTime today = ServerDay();
    return today.AddDays(1 - today.Day());
}

// The offset is looked up for the given moment, so a date in another season gets its own. The
// result holds wall-clock time: turning it back into seconds does not give the original stamp.
DateTime ToLocal(DateTime utc) {
    return utc.AddSeconds(Time::UtcOffsetSeconds(utc.Milliseconds() / 1000));
}

} // namespace

int64_t UtilTime::serverTimeOffset = 0;
const DateTime UtilTime::startDateZeroTime;

int64_t UtilTime::GetLocalMSTime() {
    return Time::UnixMilliseconds();
}

int UtilTime::GetLocalTime() {
    return Numbers::Round(GetLocalMSTime() / 1000.0);
}

void UtilTime::JuageServerTimeOffset(int64_t serverMilliseconds) {
    // Clamping first keeps an extreme input from overflowing this subtraction or the later sum in
    // GetServerMSTime.
    serverTimeOffset = std::clamp(serverMilliseconds, -FarthestMs, FarthestMs) - GetLocalMSTime();
}

int64_t UtilTime::GetServerMSTime() {
    return GetLocalMSTime() + serverTimeOffset;
}

int UtilTime::GetServerTime() {
    // This truncates where GetLocalTime rounds: at 1999 ms it gives 1 and the other gives 2.
    return Numbers::Narrow(GetServerMSTime() / 1000);
}

DateTime UtilTime::GetZeroTime() {
    return startDateZeroTime;
}

DateTime UtilTime::ConvertToUtcDateTime(int64_t stamp) {
    return startDateZeroTime.AddSeconds(stamp);
}

DateTime UtilTime::ConvertToLocalDateTime(int64_t stamp) {
    return ToLocal(ConvertToUtcDateTime(stamp));
}

DateTime UtilTime::ConvertMilliSecondsToDateTime(int64_t milliseconds) {
    return ToLocal(DateTime::FromMilliseconds(milliseconds));
}

int UtilTime::CovertDateTimeToInt(DateTime time) {
    return Numbers::Narrow(time.Milliseconds() / 1000);
}

int64_t UtilTime::ConvertToSeconds(DateTime time) {
    return std::llrint(time.Milliseconds() / 1000.0);
}

bool UtilTime::IsInDate(DateTime time, DateTime first, DateTime last) {
    return first <= time && time <= last;
}

DateTime UtilTime::GetDate(double hours) {
    return DateTime::FromMilliseconds(GetLocalMSTime()).AddHours(hours);
}

int UtilTime::GetDayZeroHourSecond(int stamp, int zoneHours) {
    if (stamp == 0) stamp = GetServerTime();
    // The remainder is the time since midnight in that zone. For stamp 100000 and zone 8, 128800 %
    // 86400 is 42400, so the result is 57600, which is 16:00 UTC and midnight there.
    return Numbers::Narrow(stamp - (stamp + int64_t(zoneHours) * HOUR_SECOND) % DAY_SECOND);
}

int UtilTime::GetDaysDifference(int64_t stamp, int64_t from) {
    // Counting from midnight to midnight measures dates, not elapsed time: from 86399 to 86400 is
    // one day, from 0 to 86399 is none.
    const auto midnight = [](int64_t time) { return ConvertToSeconds(ConvertToUtcDateTime(time).Date()); };
    return (midnight(stamp) - midnight(from)) / DAY_SECOND;
}

int UtilTime::GetAbsDaysDifference(int64_t stamp, int64_t from) {
    return std::abs(GetDaysDifference(stamp, from));
}

int UtilTime::GetLocalDayZeroHourSecond() {
    const int64_t now = Time::UnixSeconds();
    // This is midnight as the wall clock reads it, counted as if it were UTC. If the offset went
    // from 3600 to 7200 this morning, subtracting 7200 lands before the change, where 3600 is
    // found and used for the result.
    const int64_t wallMidnight = ConvertToSeconds(ConvertToLocalDateTime(now).Date());
    // The clocks may have changed since midnight, so take the offset that held then.
    return Numbers::Narrow(wallMidnight - Time::UtcOffsetSeconds(wallMidnight - Time::UtcOffsetSeconds(now)));
}

DateTime UtilTime::GetNextDayZeroDateTime() {
    return ServerDay().AddDays(1);
}

int UtilTime::GetTodayTargetTime(int hour) {
    return CovertDateTimeToInt(GetDate(0).Date().AddHours(hour));
}

int UtilTime::GetWeekEx(int dayOfWeek) {
    // Sunday comes in as 0 and must become 7, so that GetFirstDayOfWeek goes back six days to
    // Monday and not forward one.
    return dayOfWeek == 0 ? WeekDays : dayOfWeek;
}

int UtilTime::ReturnWeeks(int day) {
    return day >= 1 && day < WeekDays ? day : WeekDays;
}

int UtilTime::GetFirstDayOfWeek() {
    const DateTime today = ServerDay();
    return CovertDateTimeToInt(today.AddDays(1 - GetWeekEx(today.DayOfWeek())));
}

int UtilTime::GetNextDayOfWeek() {
    return Numbers::Narrow(int64_t(GetFirstDayOfWeek()) + WeekDays * DAY_SECOND);
}

int UtilTime::GetFirstDayOfMonth() {
    return CovertDateTimeToInt(ServerMonth());
}

int UtilTime::GetNextFirstDayOfMonth() {
    // The month is added to its first day, a date that every month has.
    return CovertDateTimeToInt(ServerMonth().AddMonths(1));
}

int UtilTime::GetDesignatedDaysSecondTime(int days) {
    // The time of day is kept. The product needs 64 bits, since from 24856 days on it exceeds an
    // int.
    return Numbers::Narrow(GetServerTime() + int64_t(days) * DAY_SECOND);
}

} // namespace Zandrel
