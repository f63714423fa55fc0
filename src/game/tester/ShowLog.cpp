/*
 * Turns engine log levels into the console's kinds and moments of the day into bracketed stamps;
 * TimeNow gets its stamp through TimeText.
 */
#include "game/tester/ShowLog.h"

namespace Zandrel {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

} // namespace

ELogType ShowLog::TypeOf(ELogLevel level) {
    switch (level) {
        case ELogLevel::Warning: return ELogType::Warning;
        case ELogLevel::Error: return ELogType::Error;
        case ELogLevel::Exception: return ELogType::Exception;
        case ELogLevel::Info: break;
    }
    return ELogType::Log;
}

std::string ShowLog::TypeName(ELogType type) {
    return EnumName(type);
}

std::string ShowLog::TimeText(int secondsOfDay) {
    // The second remainder lifts negative input into the day: -1 becomes 86399, or "[23:59:59 ]".
    const int seconds = ((secondsOfDay % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
    return Format("[{0:02}:{1:02}:{2:02} ]", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ShowLog::TimeNow() {
    const int64_t now = Time::UnixSeconds();
    // The remainder is taken in 64 bits, so the cast fits an int.
    return TimeText(static_cast<int>((now + Time::UtcOffsetSeconds(now)) % SecondsPerDay));
}

} // namespace Zandrel
