#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The kinds of log message the console tells apart, with the numbers its toggles and export use.
enum class ELogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
ENUM_NAMES(ELogType, Error, Assert, Warning, Log, Exception)

/// One entry of the console's log.
struct ShowLog {
    std::string message;
    std::string stackTrace;
    ELogType type = ELogType::Log;
    /// "[hh:mm:ss ]" of the device's local clock when the entry was added.
    std::string time;

    /// The console's kind of an engine level: informational lines are its plain "Log".
    static ELogType TypeOf(ELogLevel level);
    /// "Error", "Assert", "Warning", "Log" or "Exception".
    static std::string TypeName(ELogType type);
    /// The stamp for a moment of the local day, given in seconds since midnight.
    static std::string TimeText(int secondsOfDay);
    /// The stamp for now.
    static std::string TimeNow();
};

} // namespace Zandrel
