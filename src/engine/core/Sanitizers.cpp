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

#ifdef ZANDREL_ADDRESS_SANITIZER
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"     // the desktop bus connection that the window system opens
           "leak:libsrt-gnutls.so\n" // the network streams of the video decoders
           // The per-thread error state of the worker threads, which end with the process. Its stack is too short
           // to name more than the library.
           "leak:libcrypto.so\n";
}
#endif

#ifdef ZANDREL_THREAD_SANITIZER
extern "C" const char* __tsan_default_suppressions() {
    // Each of these hands work between its threads by means that the sanitizer does not follow: its own atomics,
    // built without the sanitizer, or futexes called directly.
    return "race:swrast_dri.so\n"      // the rasteriser threads of the software GL driver
           "race:libglib-2.0.so\n"     // the slice allocator under the SVG renderer
           "race:librsvg-2.so\n"       // the SVG renderer, in the packer's parallel jobs
           "race:libcpp-httplib.so\n"; // the thread pool of the local service's web server
}
#endif
