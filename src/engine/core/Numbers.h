#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text, without the locale.
namespace Engine::Numbers {

/// The whole text must be the number, but for white space around it and one sign. Overflow gives nothing.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Also takes a fraction and an exponent. Infinities and "nan" give nothing.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Hexadecimal digits only: no sign and no "0x".
std::optional<uint32_t> ParseHex(std::string_view text);

/// The shortest text that reads back as the same value: "4.99", "5".
std::string ToString(float value);
std::string ToString(double value);

/// Conversions that clamp instead of overflowing; not-a-number gives 0.
int32_t Truncate(double value);
int64_t Truncate64(double value);
int32_t Floor(double value);
int32_t Ceil(double value);
/// Halves go to the even neighbour.
int32_t Round(double value);
int32_t Narrow(int64_t value);

} // namespace Engine::Numbers
