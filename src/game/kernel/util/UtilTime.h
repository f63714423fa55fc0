#pragma once

#include "game/kernel/util/DateTime.h"

namespace Zandrel {

/// The service's clock, and the calendar. Stamps are Unix seconds unless their name says otherwise.
class UtilTime {
public:
    static constexpr int DAY_SECOND = 86400;
    static constexpr int HOUR_SECOND = 3600;
    static constexpr int MINUTE_SECOND = 60;

    /// The device's clock.
    static int64_t GetLocalMSTime();
    static int GetLocalTime();
    /// Learns how far the service's clock is from the device's.
    static void JuageServerTimeOffset(int64_t serverMilliseconds);
    static int64_t GetServerMSTime();
    static int GetServerTime();
    /// In the player's language: the time left until the stamp, or how long ago it was.
    static std::string GetCountDownTime(int64_t stamp);

    static DateTime GetZeroTime();
    static DateTime ConvertToUtcDateTime(int64_t stamp);
    /// Both in the device's time zone.
    static DateTime ConvertToLocalDateTime(int64_t stamp);
    static DateTime ConvertMilliSecondsToDateTime(int64_t milliseconds);
    /// Seconds since the epoch: the first truncates, the second rounds.
    static int CovertDateTimeToInt(DateTime time);
    static int64_t ConvertToSeconds(DateTime time);
    /// Both ends count as inside.
    static bool IsInDate(DateTime time, DateTime first, DateTime last);
    /// The device's UTC time, moved on by these hours.
    static DateTime GetDate(double hours);

    /// The start of the stamp's day in a zone this far east of UTC. A stamp of 0 means now.
    static int GetDayZeroHourSecond(int stamp = 0, int zoneHours = 0);
    /// UTC calendar days from `from` to `stamp`.
    static int GetDaysDifference(int64_t stamp, int64_t from);
    static int GetAbsDaysDifference(int64_t stamp, int64_t from);
    /// The device's latest midnight.
    static int GetLocalDayZeroHourSecond();
    static DateTime GetNextDayZeroDateTime();
    /// That hour of the device's UTC day.
    static int GetTodayTargetTime(int hour);
    /// Both number the days from Monday, 1, to Sunday, 7.
    static int GetWeekEx(int dayOfWeek);
    static int ReturnWeeks(int day);
    /// Midnight UTC on the Monday, or the first, of this and the next week or month of the service's clock.
    static int GetFirstDayOfWeek();
    static int GetNextDayOfWeek();
    static int GetFirstDayOfMonth();
    static int GetNextFirstDayOfMonth();
    /// The service's time, these days from now.
    static int GetDesignatedDaysSecondTime(int days);

    /// The service's clock minus the device's, in milliseconds.
    static int64_t serverTimeOffset;
    static const DateTime startDateZeroTime;
};

} // namespace Zandrel
