/*
 * Turns bytes into Base64, hexadecimal and percent-escaped text and back, using tables and bit
 * shifts and no shared mutable state. Both hexadecimal and percent decoding read their digits
 * through one pair reader; the first treats a bad pair as an error, the second as plain text.
 */
#include "engine/io/Encoding.h"

#include <array>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace Engine {
namespace {

// A digit's position is its value, and the first 62 must stay letters and digits for the next
// constant.
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view LettersAndDigits = Base64Digits.substr(0, 62);
constexpr int8_t NoDigit = -1;

// The reverse table, built at compile time. It has an entry for each of the 256 byte values, so
// any input byte can index it.
constexpr auto Base64Values = [] {
    std::array<int8_t, 256> values{};
    values.fill(NoDigit);
    for (std::size_t i = 0; i < Base64Digits.size(); ++i) values[Base64Digits[i]] = i;
    return values;
}();

bool IsAmong(char character, std::string_view characters) {
    return characters.find(character) != characters.npos;
}

std::string ToHex(std::string_view bytes, const char* digits) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Reading the bytes as unsigned keeps values above 127 from giving a negative index.
    for (uint8_t byte : bytes) text.append({digits[byte >> 4], digits[byte & 15]});
    return text;
}

std::optional<uint32_t> HexPairAt(std::string_view text, std::size_t position) {
    if (position + 2 > text.size()) return std::nullopt;
    const std::string_view pair = text.substr(position, 2);
    return pair.find_first_not_of("0123456789abcdefABCDEF") == pair.npos ? Numbers::ParseHex(pair) : std::nullopt;
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Filling with "=" first means the padding needs no further step; digits overwrite the rest.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    uint32_t bits = 0;
    int count = 0;
    for (uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Only the lowest `count` bits are still waiting; older ones are masked off. "Hi" gives S
        // with 2 bits left, then G with 4 left, and the line after the loop fills those up to k:
        // "SGk=".
        for (count += 8; count >= 6; count -= 6) *out++ = Base64Digits[bits >> (count - 6) & 63];
    }
    if (count > 0) *out = Base64Digits[bits << (6 - count) & 63];
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    std::size_t digits = 0, padding = 0;
    for (uint8_t character : text) {
        const int value = Base64Values[character];
        // A digit after padding fails this test and ends in the last branch, which throws.
        if (value != NoDigit && padding == 0) {
            ++digits;
            bits = bits << 6 | value;
            count += 6;
            if (count >= 8) bytes += static_cast<char>(bits >> (count -= 8));
        } else if (character == '=') {
            ++padding;
        } else if (!IsAmong(character, " \t\r\n")) {
            throw DataError("Bad Base64: a character does not belong");
        }
    }
    // Padding is required: "SGk" is refused and "SGk=" taken. A single leftover digit would need
    // three "=", which is refused too.
    if (padding > 2 || (digits + padding) % 4 != 0) throw DataError("Bad Base64: the length is wrong");
    return bytes;
}

std::string Hex::Lower(std::string_view bytes) {
    return ToHex(bytes, "0123456789abcdef");
}

std::string Hex::Upper(std::string_view bytes) {
    return ToHex(bytes, "0123456789ABCDEF");
}

std::string Hex::Decode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto byte = HexPairAt(text, i);
        // An odd length ends here as well, since the last pair is incomplete.
        if (!byte) throw DataError("Bad hexadecimal text");
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::string Percent::Encode(std::string_view text, std::string_view alsoKept) {
    std::string escaped;
    for (const char& character : text) {
        if (IsAmong(character, LettersAndDigits) || IsAmong(character, "-._~") || IsAmong(character, alsoKept))
            escaped += character;
        else
            escaped += '%' + Hex::Upper({&character, 1});
    }
    return escaped;
}

std::string Percent::Decode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = text[i] == '%' ? HexPairAt(text, i + 1) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[i];
        // Skips the two digits, and the loop skips the "%". Decoded text is not looked at again,
        // so "%2541" becomes "%41".
        if (byte) i += 2;
    }
    return plain;
}

} // namespace Engine
