// The texts of times and time spans.

#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"

namespace Zandrel {
namespace {

// This is compared with whole hours, so the clock form lasts through 48:59:59; at 176400 seconds,
// which is 49 hours, the text changes to whole days, here 2.
constexpr int LongestSpanInHours = 48;

// Hours are not capped at a day, while minutes and seconds stay within 0 to 59: 3725 gives 1, 2
// and 5.
struct Span {
    /// What is negative counts as nothing.
    explicit Span(int64_t total)
        : hours(std::max<int64_t>(total, 0) / UtilTime::HOUR_SECOND),
          minutes(std::max<int64_t>(total, 0) % UtilTime::HOUR_SECOND / UtilTime::MINUTE_SECOND),
          seconds(std::max<int64_t>(total, 0) % UtilTime::MINUTE_SECOND) {}

    int64_t hours;
    int minutes;
    int seconds;
};

} // namespace

std::string UtilString::ConvertSeconds(int64_t seconds, int hourDigits) {
    // Whole days are dropped, so 90000 becomes 3600. A negative remainder stays negative and ends
    // as zero in Span.
    return ConvertSeconds2(seconds % UtilTime::DAY_SECOND, hourDigits);
}

std::string UtilString::ConvertSeconds2(int64_t seconds, int hourDigits) {
    const Span span(seconds);
    if (span.hours == 0 && hourDigits < 1) return Format("{:02}:{:02}", span.minutes, span.seconds);
    std::string hours = Concat(span.hours);
    // This pads but never cuts: 3725 gives 01:02:05 for two digits and 1:02:05 for none.
    if (std::ssize(hours) < hourDigits) hours.insert(0, hourDigits - hours.size(), '0');
    return Format("{}:{:02}:{:02}", hours, span.minutes, span.seconds);
}

std::string UtilString::ConvertTime2Str(int64_t seconds) {
    const Span span(seconds);
    if (span.hours > LongestSpanInHours) return Concat(seconds / UtilTime::DAY_SECOND, "Day");
    return Format("{:02}:{:02}m:{:02}s", span.hours, span.minutes, span.seconds);
}

std::string UtilString::ConvertTime4Str(int64_t seconds, FormatArg separator) {
    const Span span(seconds);
    return Format("{0:02}{3}{1:02}{3}{2:02}", span.hours, span.minutes, span.seconds, separator);
}

std::string UtilString::GetRemainTimeStr2(int64_t endStamp, int dayLimit) {
    // The subtraction is done in 64 bits so that it cannot overflow an int. A stamp in the past
    // gives a negative value, which the clock form shows as zero.
    const int64_t left = int64_t(Numbers::Narrow(endStamp)) - UtilTime::GetServerTime();
    // The limit itself still gets the clock form: with a dayLimit of 1, 86400 seconds give
    // 24:00:00 and 200000 give 2d 7h.
    if (left <= int64_t(dayLimit) * UtilTime::DAY_SECOND) return ConvertSeconds2(left, 2);
    return Format("{}d {}h", left / UtilTime::DAY_SECOND, left % UtilTime::DAY_SECOND / UtilTime::HOUR_SECOND);
}

std::string UtilString::GetTimeFormat(int64_t stamp, std::string_view format) {
    return UtilTime::ConvertToLocalDateTime(stamp).ToString(format);
}

std::string UtilString::GetTimeFormatStr(int64_t stamp) {
    return GetTimeFormat(stamp, "MMM dd yyyy 'at' hh:mmtt");
}

} // namespace Zandrel
