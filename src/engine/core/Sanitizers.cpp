// What the address sanitizer must not report: memory that libraries below us keep for the life of the process and
// never hand back. A leak of ours still fails the run.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDREL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZANDREL_ADDRESS_SANITIZER 1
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
