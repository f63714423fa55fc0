#pragma once

namespace Zandrel::Sanitizers {

/// Makes the leak check now, in place of the one at exit, while every thread of the process is still in a steady
/// state: the checker stops every thread from a tracer of its own, and at exit that tracer has been seen to crash.
/// Tells whether a leak was found, and reports it. Should the checker itself fail, the process ends at once with
/// `statusIfCheckerFails`, after `sayIfCheckerFails` is written to the error stream; that is never the status of a
/// leak. Without the address sanitizer, finds nothing.
bool FindLeaksNow(int statusIfCheckerFails, const char* sayIfCheckerFails = nullptr);

} // namespace Zandrel::Sanitizers
