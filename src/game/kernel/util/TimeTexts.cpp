// The helpers of `UtilString` and `UtilTime` that need the text table.

#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"

namespace Zandrel {
namespace {

constexpr int64_t Day = UtilTime::DAY_SECOND;

std::string ClockOrDays(int64_t seconds, int dayLimit, EMulTextType textCase) {
    if (seconds <= dayLimit * Day) return UtilString::ConvertSeconds2(seconds);
    const int64_t days = seconds / Day;
    // A capital on the unit is English title case; a sentence in French or Russian gives the noun after a number
    // none, so each language says how its heading is written.
    if (textCase == EMulTextType::FirstUpper)
        return Text(days > 1 ? "^text_days_count_heading" : "^text_day_count_heading", days);
    return Concat(days, " ", TextInCase(days > 1 ? "^text_days" : "^text_day", textCase));
}

} // namespace

std::string UtilString::GetRemainTimeStr(int64_t endStamp, int dayLimit, EMulTextType textCase) {
    const int64_t seconds = endStamp - UtilTime::GetServerTime();
    return dayLimit > 0 ? ClockOrDays(seconds, dayLimit, textCase) : ConvertSeconds2(seconds);
}

std::string UtilString::GetRemainTimeStrByStart(int64_t startStamp, int64_t endStamp, int dayLimit) {
    return ClockOrDays(endStamp - startStamp, dayLimit, EMulTextType::Normal);
}

std::string UtilTime::GetCountDownTime(int64_t stamp) {
    const int64_t past = GetServerTime() - stamp;
    if (past <= 0) return UtilString::GetRemainTimeStr(stamp, 1, EMulTextType::FirstUpper);
    if (past >= DAY_SECOND) return Text("^text_days_ago", past / DAY_SECOND);
    if (past >= HOUR_SECOND) return Text("^text_hours_ago", past / HOUR_SECOND);
    return Text("^text_minutes_ago", std::max<int64_t>(past / MINUTE_SECOND, 1));
}

} // namespace Zandrel
