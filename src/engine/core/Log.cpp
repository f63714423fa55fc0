/*
 * Filters log entries, writes them to standard error and a file on the calling thread, and
 * announces them to listeners on the main thread. The filter is atomic and read without a lock,
 * while one mutex guards the console switch and the file.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/Workers.h"

namespace Engine::Log {
namespace {

std::atomic<ELogLevel> s_filter = ELogLevel::Info;
std::mutex s_outputLock;
bool s_console = true;
FILE* s_file = nullptr;
// Needs no lock, since `Announce` runs on the main thread only.
bool s_announcing = false;

void Output(const LogEntry& entry) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    // Built before the lock is taken, so that other threads wait only for the writing. The
    // prefixes follow the order of `ELogLevel`.
    std::string line = Concat(Prefixes[static_cast<int>(entry.level)], entry.text, '\n');
    if (entry.level == ELogLevel::Exception) line += entry.stack;

    const std::lock_guard lock(s_outputLock);
    // The console is the player's: it shows what means a fault, and the file keeps everything.
    const bool toConsole = s_console && !entry.progress && entry.level >= ELogLevel::Warning;
    for (FILE* stream : {toConsole ? stderr : nullptr, s_file}) {
        if (!stream) continue;
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fflush(stream);
    }
}

void Announce(const LogEntry& entry) {
    if (std::exchange(s_announcing, true)) return;
    OnEntry()(entry);
    s_announcing = false;
}

} // namespace

void Write(ELogLevel level, std::string text) {
    // The level is tested first so that a dropped entry costs no stack trace.
    if (Passes(level)) Write({level, std::move(text), level >= ELogLevel::Error ? StackTrace().Text() : ""});
}

void Write(LogEntry entry) {
    if (!Passes(entry.level)) return;
    // Written before it is announced, so the text is out even if a listener fails.
    Output(entry);
    entry.mainThread = Workers::IsMainThread();
    if (entry.mainThread)
        Announce(entry);
    else
        Workers::PostToMain({Owner::None(), [entry = std::move(entry)] { Announce(entry); }});
}

void SetFilter(ELogLevel lowest) {
    s_filter = lowest;
}

bool Passes(ELogLevel level) {
    return level >= s_filter;
}

void SetConsole(bool on) {
    const std::lock_guard lock(s_outputLock);
    s_console = on;
}

void SetFile(const std::string& path) {
    const std::lock_guard lock(s_outputLock);
    // Closed before the renaming, so setting the same path again keeps the finished file as
    // ".old". An empty path just stops the file output, and if opening fails `Output` skips the
    // null stream.
    if (s_file) std::fclose(std::exchange(s_file, nullptr));
    if (path.empty()) return;
    std::rename(path.c_str(), (path + ".old").c_str());
    s_file = std::fopen(path.c_str(), "we");
}

Signal<const LogEntry&>& OnEntry() {
    // Never destroyed: other statics may log while the process ends.
    static auto& signal = *new Signal<const LogEntry&>;
    return signal;
}

} // namespace Engine::Log
