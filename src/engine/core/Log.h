#pragma once

#include "engine/core/Action.h"
#include "engine/core/Format.h"

namespace Engine {

enum class ELogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    ELogLevel level;
    std::string text;
    /// Filled for errors and exceptions.
    std::string stack;
    /// Set by `Write`: whether the entry was written on the main thread, rather than announced a frame late for
    /// another.
    bool mainThread = true;
    /// Progress that older code reports at a raised level: the file and the listeners get it as it is, but the
    /// console, which the player reads, leaves it out, since it means nothing is wrong.
    bool progress = false;
};

/// The log, usable from any thread. With arguments the text is a `Format` pattern; alone it is taken as it stands.
namespace Log {

void Write(ELogLevel level, std::string text);
void Write(LogEntry entry);

/// Entries below this level are dropped: they reach neither the outputs nor the listeners.
void SetFilter(ELogLevel lowest);
bool Passes(ELogLevel level);

/// Warnings and worse go to standard error unless this is switched off; the file takes every entry.
void SetConsole(bool on);
/// Also appends entries to a file; the file of the run before is kept with the ending ".old".
void SetFile(const std::string& path);

/// Called on the main thread for each entry; those of other threads arrive with the next frame.
/// What a listener itself logs is written but not announced.
Signal<const LogEntry&>& OnEntry();

template <class... Args>
void At(ELogLevel level, std::string_view text, const Args&... args) {
    if (Passes(level)) Write(level, sizeof...(Args) ? Format(text, args...) : std::string(text));
}
template <class... Args>
void Info(std::string_view text, const Args&... args) {
    At(ELogLevel::Info, text, args...);
}
template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    At(ELogLevel::Warning, text, args...);
}
template <class... Args>
void Error(std::string_view text, const Args&... args) {
    At(ELogLevel::Error, text, args...);
}
/// An error-level entry that only reports progress; see `LogEntry::progress`.
template <class... Args>
void Progress(std::string_view text, const Args&... args) {
    if (Passes(ELogLevel::Error))
        Write({ELogLevel::Error, sizeof...(Args) ? Format(text, args...) : std::string(text), "", true, true});
}

} // namespace Log
} // namespace Engine
