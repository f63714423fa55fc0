/*
 * Keeps a moment as one count of milliseconds and derives each calendar field from it on demand.
 * Parts come in through Compose, which the constructor and Parse share: the first throws on its
 * refusal, the second gives nothing. Arithmetic goes through FromMilliseconds, whose clamp holds
 * results within the supported years. ToString walks the format run by run and lets FieldText fill
 * each one.
 */
#include "game/kernel/util/DateTime.h"

#include <chrono>

namespace Zandrel {
namespace {

namespace Chrono = std::chrono;

constexpr int64_t SecondMs = 1000, MinuteMs = 60 * SecondMs, HourMs = 60 * MinuteMs, DayMs = 24 * HourMs;
constexpr int LastYear = 9999;
// The first millisecond of year 1 and the last of year 9999.
constexpr int64_t EarliestMs = -62'135'596'800'000, LatestMs = 253'402'300'799'999;

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
// Starts with Sunday because DayOfWeek, which indexes it, counts Sunday as 0.
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Rounds down, not towards zero, so times before 1970 land on the right day: -1 belongs to
// 1969-12-31, and TimeOfDay then gives 86,399,999 rather than a negative number.
Chrono::sys_days DayOf(int64_t milliseconds) {
    return Chrono::sys_days(Chrono::floor<Chrono::days>(Chrono::milliseconds(milliseconds)));
}

Chrono::year_month_day CalendarOf(int64_t milliseconds) {
    return DayOf(milliseconds);
}

int64_t MidnightOf(Chrono::sys_days day) {
    return day.time_since_epoch().count() * DayMs;
}

int TimeOfDay(int64_t milliseconds) {
    return milliseconds - MidnightOf(DayOf(milliseconds));
}

// The ranges are checked first because the chrono types hold small numbers and might not keep an
// outsized one intact.
std::optional<int64_t> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const auto date = Chrono::year(year) / month / day;
    // Catches days that pass the range check but are not in that month, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return MidnightOf(date) + hour * HourMs + minute * MinuteMs + second * SecondMs;
}

/// A piece that is no number gives -1, which no date or time accepts.
List<int> NumbersIn(std::string_view text, char separator) {
    List<int> numbers;
    for (std::string_view piece : Strings::SplitViews(text, separator))
        numbers.push_back(Numbers::ParseInt(piece).value_or(-1));
    return numbers;
}

std::string Padded(int number, std::size_t width) {
    const std::string digits = Concat(number);
    // The min stops the unsigned subtraction from wrapping when the number is already wider than
    // the field; it is then written in full.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// Only a run of exactly three is shortened, so "MMM" gives "Jan" and "MMMM" gives "January".
std::string Named(std::string_view name, std::size_t run) {
    return std::string(run == 3 ? name.substr(0, 3) : name);
}

std::string FieldText(DateTime time, char letter, std::size_t run) {
    switch (letter) {
        // One or two letters keep the last two digits of the year: 2024 becomes "24" for "yy".
        case 'y': return Padded(run <= 2 ? time.Year() % 100 : time.Year(), run);
        case 'M': return run <= 2 ? Padded(time.Month(), run) : Named(MonthNames[time.Month() - 1], run);
        case 'd': return run <= 2 ? Padded(time.Day(), run) : Named(DayNames[time.DayOfWeek()], run);
        case 'H': return Padded(time.Hour(), run);
        // Maps 0 to 12 and 13 to 1 while leaving 12 alone, as a twelve-hour clock needs.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, run);
        case 'm': return Padded(time.Minute(), run);
        case 's': return Padded(time.Second(), run);
        // Cuts digits off instead of rounding: 7 ms is "007", so "ff" gives "00". The added zeros
        // serve runs longer than three.
        case 'f': return Padded(TimeOfDay(time.Milliseconds()) % SecondMs, 3).append(run, '0').substr(0, run);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, run);
        // Separators and other letters come back as the same run.
        default: return std::string(run, letter);
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto milliseconds = Compose(year, month, day, hour, minute, second);
    if (!milliseconds) throw Error(Format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    m_milliseconds = *milliseconds;
}

DateTime DateTime::FromMilliseconds(int64_t sinceEpoch) {
    DateTime time;
    time.m_milliseconds = std::clamp(sinceEpoch, EarliestMs, LatestMs);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Strings::TrimView(text);
    const std::size_t gap = text.find_first_of(" T");
    const std::string dateText = Strings::Replace(text.substr(0, gap), "/", "-");
    List<int> date = NumbersIn(dateText, '-');
    // A date alone means midnight; the next line adds the seconds when only hours and minutes are
    // given.
    List<int> time = NumbersIn(gap == text.npos ? "0:0" : text.substr(gap + 1), ':');
    if (time.Count() == 2) time.push_back(0);
    if (date.Count() != 3 || time.Count() != 3) return std::nullopt;
    // A dash within the first three characters means that the month leads: {1, 5, 2024} becomes
    // {2024, 1, 5}. The count check above must come first, as three pieces are indexed here.
    if (dateText.find('-') <= 2) date = {date[2], date[0], date[1]};
    const auto milliseconds = Compose(date[0], date[1], date[2], time[0], time[1], time[2]);
    return milliseconds ? std::optional(FromMilliseconds(*milliseconds)) : std::nullopt;
}

int DateTime::Year() const {
    return int(CalendarOf(m_milliseconds).year());
}

int DateTime::Month() const {
    return unsigned(CalendarOf(m_milliseconds).month());
}

int DateTime::Day() const {
    return unsigned(CalendarOf(m_milliseconds).day());
}

int DateTime::Hour() const {
    return TimeOfDay(m_milliseconds) / HourMs;
}

int DateTime::Minute() const {
    return TimeOfDay(m_milliseconds) % HourMs / MinuteMs;
}

int DateTime::Second() const {
    return TimeOfDay(m_milliseconds) % MinuteMs / SecondMs;
}

int DateTime::DayOfWeek() const {
    return Chrono::weekday(DayOf(m_milliseconds)).c_encoding();
}

DateTime DateTime::Date() const {
    return FromMilliseconds(MidnightOf(DayOf(m_milliseconds)));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to a whole millisecond, so that small errors in the double do not lose one.
    return FromMilliseconds(Numbers::Truncate64(m_milliseconds + std::round(seconds * SecondMs)));
}

DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * (HourMs / SecondMs));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * (DayMs / SecondMs));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, in 64 bits so that a large argument cannot overflow before the
    // clamp. The limits are January of year 1 and December of 9999. For 31 January 2024 plus 1 the
    // index is 24289, which splits into 2024 and February, and the day drops to 29.
    const int index = std::clamp<int64_t>(int64_t(Year()) * 12 + Month() - 1 + months, 12, LastYear * 12 + 11);
    const auto month = Chrono::year(index / 12) / (index % 12 + 1);
    const auto day = std::min(Chrono::day(Day()), (month / Chrono::last).day());
    return FromMilliseconds(MidnightOf(month / day) + TimeOfDay(m_milliseconds));
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const char letter = format.front();
        std::size_t used = std::min(format.find_first_not_of(letter), format.size());
        // Takes exactly one character after the backslash, whatever run was measured above.
        if (letter == '\\') {
            text += format.substr(1, 1);
            used = 2;
        } else if (letter == '\'') {
            // Without a closing quote the rest of the format is copied.
            const std::string_view quoted = format.substr(1, format.find('\'', 1) - 1);
            text += quoted;
            used = quoted.size() + 2;
        } else {
            text += FieldText(*this, letter, used);
        }
        // The cap matters for a lone backslash or an open quote at the end, where the count used
        // passes what is left.
        format.remove_prefix(std::min(used, format.size()));
    }
    return text;
}

// Callers must go by the returned flag, since the fallback is also a date that a valid text can
// give.
bool ParseValue(std::string_view text, DateTime& value) {
    const auto parsed = DateTime::Parse(text);
    value = parsed.value_or(DateTime(1, 1, 1));
    return parsed.has_value();
}

} // namespace Zandrel
