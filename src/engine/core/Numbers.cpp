/*
 * Converts numbers to and from text with the standard's locale-free functions, and narrows doubles
 * to integers by clamping. The rounding functions all end in `Saturate`.
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"

namespace Engine::Numbers {
namespace {

template <class T, class... Options>
std::optional<T> ParseWhole(std::string_view text, Options... options) {
    T value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    // `value` is not set when parsing fails, so it is read only after this check. The end test
    // refuses trailing text such as "12px".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
    text = Strings::TrimView(text);
    // `from_chars` takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus
    // and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const std::optional<T> value = ParseWhole<T>(text);
    // `from_chars` accepts "inf" and "nan" for floating types; this refuses them.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// Zero needs its own test, being below the lower bound. Infinities and not-a-number fail both
// comparisons and come out as words.
template <class T>
std::string Shortest(T value) {
    // Within this range the shortest form is written out in full: 100000, not 1e+05.
    const bool ordinary = value == 0 || (std::abs(value) >= T(1e-4) && std::abs(value) < T(1e15));
    char digits[48];
    const auto format = ordinary ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits, std::to_chars(digits, std::end(digits), value, format).ptr};
}

template <class T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    // The largest int64_t rounds up to 2^63 as a double, which no longer fits, so equality must
    // clamp too. Not-a-number is handled before, since it would pass both comparisons and reach an
    // undefined cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

} // namespace

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseSigned<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseSigned<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseSigned<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseSigned<double>(text);
}

std::optional<uint32_t> ParseHex(std::string_view text) {
    return ParseWhole<uint32_t>(text, 16);
}

std::string ToString(float value) {
    return Shortest(value);
}

std::string ToString(double value) {
    return Shortest(value);
}

int32_t Truncate(double value) {
    return Saturate<int32_t>(value);
}

int64_t Truncate64(double value) {
    return Saturate<int64_t>(value);
}

int32_t Floor(double value) {
    // Rounds before the cast, which cuts towards zero: -0.5 gives -1 here but 0 from `Truncate`.
    return Truncate(std::floor(value));
}

int32_t Ceil(double value) {
    return Truncate(std::ceil(value));
}

int32_t Round(double value) {
    return Truncate(std::nearbyint(value));
}

int32_t Narrow(int64_t value) {
    // Doubles hold every int32_t exactly, and the larger values that lose digits are clamped
    // anyway.
    return Truncate(static_cast<double>(value));
}

} // namespace Engine::Numbers
