#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A date and a wall-clock time, to the millisecond, without a zone of its own. It stays within the years 1 to 9999.
class DateTime {
public:
    /// 1970-01-01 00:00:00.
    DateTime() = default;
    /// Throws for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromMilliseconds(int64_t sinceEpoch);
    /// "2024-01-05", "2024/1/5" or "1/5/2024", then optionally a blank or "T" and "15:07" or "15:07:30".
    static std::optional<DateTime> Parse(std::string_view text);

    /// Since 1970-01-01 00:00:00, counting the wall clock as if it were UTC.
    int64_t Milliseconds() const { return m_milliseconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// Fills runs of y, M, d, H, h, m, s, f and t, with English names for "MMM" and "ddd" and longer.
    /// Everything else, and what stands in single quotes or after a backslash, is copied.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_milliseconds = 0;
};

/// What does not parse leaves the earliest date, in the year 1.
bool ParseValue(std::string_view text, DateTime& value);

} // namespace Zandrel
