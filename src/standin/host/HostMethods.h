#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel::StandIn {

class Phone;

/// One method of the host's activity, or of one of its classes.
struct HostMethod {
    /// Throws for a name that is not there.
    static const HostMethod& Named(const std::string& name);

    /// Does the work and gives the result, or the answer's text. With a question it runs only once that is accepted.
    Json (*run)(Phone& phone, const IHost::Arguments& arguments) = nullptr;
    /// The receiver's method that gets the answer; without one the result is returned.
    const char* callback = nullptr;
    const char* question = nullptr;
    /// The answer to a question that was declined; without one there is none.
    const char* declined = nullptr;
    const char* receiver = "NativeReceiver";
    /// How many of the arguments may be written down.
    int publicArguments = 0x7fffffff;
};

} // namespace Zandrel::StandIn
