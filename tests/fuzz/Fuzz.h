#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Core.h"

/// Defines a fuzz target, whose body is given `std::string_view input`. The seeds are valid inputs to start from;
/// they may be any expressions. The body may throw `Engine::Error`, which is how bad input is refused. Any other
/// exception, a crash, a hang or a sanitizer's report fails it.
///
///     FUZZ_TARGET(Base64, "aGVsbG8=") {
///         Base64::Decode(input);
///     }
///
/// Each target is also the test "Fuzz.NAME", a short round that is the same on every run. `./fuzz` runs long ones.
#define FUZZ_TARGET(name, ...)                                                                             \
    static void FuzzOne##name(std::string_view input);                                                     \
    [[maybe_unused]] static const bool s_fuzzes##name =                                                    \
        ::Fuzz::Register({#name, FuzzOne##name, [] { return ::Engine::List<std::string>{__VA_ARGS__}; }}); \
    static void FuzzOne##name(std::string_view input)

namespace Fuzz {

struct Target {
    const char* name;
    void (*body)(std::string_view input);
    Engine::List<std::string> (*seeds)();

    /// Runs the body, letting it refuse the input.
    void Try(std::string_view input) const;
};

bool Register(Target target);
const Engine::List<Target>& Targets();
/// Fails the target when something that must hold for every input does not.
void Require(bool holds, const char* what);

} // namespace Fuzz
