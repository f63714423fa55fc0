#include "standin/service/handlers/social/TypedText.h"

namespace Zandrel::Service::TypedText {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr int AsciiEnd = 127;

bool IsControl(char32_t character) {
    return (character < 0x20 && character != '\n') || (character >= 0x7F && character <= 0x9F);
}

/// Embeddings, overrides and isolates can turn the text around it.
bool IsDirectionChange(char32_t character) {
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// Malformed bytes decode as the replacement character; the character itself is three bytes of its own.
bool IsMalformed(std::string_view text, std::size_t start, std::size_t end, char32_t character) {
    return character == Replacement && text.substr(start, end - start) != "\xEF\xBF\xBD";
}

/// Refuses what cannot be shown as it was typed. A joiner inside an emoji or a soft hyphen is part of the text.
void CheckCharacters(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char32_t character = Strings::Decode(text, position);
        if (IsMalformed(text, start, position, character)) throw Refusal("The text could not be read.");
        if (IsControl(character)) throw Refusal("The text holds a character that cannot be shown.");
        if (IsDirectionChange(character)) throw Refusal("The text may not change its writing direction.");
    }
}

void CheckLength(std::string_view text, int limit) {
    if (Strings::Length16(text) > limit) throw Refusal(Format("The text is longer than {} characters.", limit));
}

} // namespace

std::string Checked(std::string_view text, int limit) {
    CheckCharacters(text);
    std::string trimmed = Strings::Trim(text);
    if (trimmed.empty()) throw Refusal("Please write something first.");
    CheckLength(trimmed, limit);
    return trimmed;
}

std::string CheckedAsTyped(std::string_view text, int limit) {
    CheckCharacters(text);
    CheckLength(text, limit);
    return std::string(text);
}

int ByteLength(std::string_view text) {
    int length = 0;
    for (std::size_t position = 0; position < text.size();)
        length += Strings::Decode(text, position) > char32_t(AsciiEnd) ? 2 : 1;
    return length;
}

} // namespace Zandrel::Service::TypedText
