#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// One value for `Format` or `Concat`. An enumerator counts as its number; see `EnumName` for its name.
struct FormatArg {
    enum class EKind { Text, Integer, Float, Double };

    FormatArg(std::string_view value) : text(value) {}
    FormatArg(const std::string& value) : text(value) {}
    FormatArg(const char* value) : text(value) {}
    FormatArg(const char& value) : text(&value, 1) {}
    template <std::same_as<bool> T>
    FormatArg(T value) : text(value ? "true" : "false") {}
    FormatArg(float value) : kind(EKind::Float), real(value) {}
    FormatArg(double value) : kind(EKind::Double), real(value) {}
    template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>))
        FormatArg(T value)
        : kind(EKind::Integer), integer(static_cast<int64_t>(value)) {}

    EKind kind = EKind::Text;
    std::string_view text;
    int64_t integer = 0;
    double real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);
std::string ConcatList(std::initializer_list<FormatArg> args);

/// Fills "{}" in turn or "{0}" by position; "{0:02}" and "{:.2f}" shape a number; "{{" and "}}" are braces.
/// Floats take their shortest form. A placeholder that cannot be filled stays as written, so patterns may come from
/// translated texts.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

template <class... Args>
std::string Concat(const Args&... args) {
    return ConcatList({FormatArg(args)...});
}

} // namespace Engine
