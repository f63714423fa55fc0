#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// A place in the source. As a default argument it names the caller.
struct Where {
    Where(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

/// The calls that led to where it was made. Taking one is cheap; only `Text` looks the names up.
class StackTrace {
public:
    StackTrace();

    /// One function a line, innermost first. It holds no addresses, so one fault always reads the same.
    std::string Text() const;

private:
    std::array<void*, 24> m_frames;
    int m_count;
};

/// What the engine and the game throw.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    StackTrace stack;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t size);

/// The name of a type as written in the source, without its namespaces.
std::string TypeName(const std::type_info& type);

/// Logs the exception being handled at the level `Exception`. Only for use inside a `catch`.
void ReportCaught(Where where) noexcept;

/// The callback boundary: runs `body`, and if it throws, logs that and answers false.
template <class Body>
bool Guarded(Body&& body, Where where = {}) {
    try {
        body();
        return true;
    } catch (...) {
        ReportCaught(where);
        return false;
    }
}

} // namespace Engine
