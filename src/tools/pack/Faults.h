#pragma once

#include <mutex>

#include "engine/core/Core.h"

namespace Pack {
using namespace Engine;

/// Where something was written.
struct Place {
    std::string file;
    int line = 1;

    std::string Text() const { return Concat(file, ":", line); }
    /// The place of the byte `offset` of this file's `text`.
    Place At(std::string_view text, std::size_t offset) const;
};

/// Thrown by a reader that knows the line but not the file.
class LineError : public Error {
public:
    LineError(int line, const std::string& message) : Error(message), line(line) {}

    int line;
};

/// Everything that is wrong with the content, so that one run reports it all. Usable from any thread.
class Faults {
public:
    /// With `strict`, warnings count as errors.
    explicit Faults(bool strict = false) : m_strict(strict) {}

    void Fail(const Place& place, std::string_view message);
    void Warn(const Place& place, std::string_view message);
    /// Runs `work`; what it throws becomes an error at `place`, and the answer is false.
    bool Try(const Place& place, const std::function<void()>& work);

    bool HasErrors() const { return m_failed; }
    /// Sorted lines of the form "file:line: error: message".
    List<std::string> Lines() const;

private:
    const bool m_strict;
    std::atomic<bool> m_failed = false;
    mutable std::mutex m_mutex;
    List<std::string> m_lines;
};

} // namespace Pack
