// What the sanitizers must not report of the libraries below us: memory that they keep for the life of the process and
// never hand back, and the locking inside them that the thread sanitizer cannot see. A leak or a race of ours still
// fails the run; nothing here may name our own code.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDREL_ADDRESS_SANITIZER 1
#endif
#if __has_feature(thread_sanitizer)
#define ZANDREL_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZANDREL_ADDRESS_SANITIZER 1
#endif
#if defined(__SANITIZE_THREAD__)
#define ZANDREL_THREAD_SANITIZER 1
#endif

#include "engine/core/Sanitizers.h"

#ifdef ZANDREL_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <cstring>

namespace Zandrel::Sanitizers {
namespace {

/// Whether this process has made its leak check already, so that the one at exit is left out.
bool s_leaksChecked = false;
int s_statusIfCheckerFails = 1;
const char* s_sayIfCheckerFails = nullptr;

} // namespace

bool FindLeaksNow(int statusIfCheckerFails, const char* sayIfCheckerFails) {
    s_statusIfCheckerFails = statusIfCheckerFails;
    s_sayIfCheckerFails = sayIfCheckerFails;
    // The checker ends the process through its death hook only when it fails itself; a leak it reports and returns.
    __sanitizer_set_death_callback([] {
        if (s_sayIfCheckerFails) {
            const ssize_t written = write(STDERR_FILENO, s_sayIfCheckerFails, std::strlen(s_sayIfCheckerFails));
            static_cast<void>(written);
        }
        _exit(s_statusIfCheckerFails);
    });
    const bool leaked = __lsan_do_recoverable_leak_check() != 0;
    __sanitizer_set_death_callback(nullptr);
    s_leaksChecked = true;
    return leaked;
}

} // namespace Zandrel::Sanitizers

/// Read by the leak checker at exit.
extern "C" int __lsan_is_turned_off() {
    return Zandrel::Sanitizers::s_leaksChecked;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"     // the desktop bus connection that the window system opens
           "leak:libsrt-gnutls.so\n" // the network streams of the video decoders
           // The font configuration that drawing a picture's words loads once, which the renderer's font map holds
           // to the process's end.
           "leak:libfontconfig.so\n"
           // The per-thread error state of the worker threads, which end with the process. Its stack is too short
           // to name more than the library.
           "leak:libcrypto.so\n";
}
#endif

#ifndef ZANDREL_ADDRESS_SANITIZER
bool Zandrel::Sanitizers::FindLeaksNow(int, const char*) {
    return false;
}
#endif

#ifdef ZANDREL_THREAD_SANITIZER
extern "C" const char* __tsan_default_suppressions() {
    // Each of these hands work between its threads by means that the sanitizer does not follow: its own atomics,
    // built without the sanitizer, or futexes called directly.
    return "race:swrast_dri.so\n"      // the rasteriser threads of the software GL driver
           "race:libglib-2.0.so\n"     // the slice allocator under the SVG renderer
           "race:librsvg-2.so\n"       // the SVG renderer, in the packer's parallel jobs
           "race:libcairo.so.2\n"      // the drawing library under it, whose caches its own atomics guard
           "race:libcpp-httplib.so\n"; // the thread pool of the local service's web server
}
#endif
