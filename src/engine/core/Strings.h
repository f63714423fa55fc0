#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"

/// Helpers for UTF-8 text. None depends on the locale, and malformed bytes read as U+FFFD.
namespace Engine::Strings {

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// True for an empty text and for one of white space only.
bool IsBlank(std::string_view text);

/// An empty text gives one empty piece.
List<std::string> Split(std::string_view text, std::string_view separator);
List<std::string> Split(std::string_view text, char separator);
/// Like `Split`, without the empty pieces.
List<std::string> SplitNonEmpty(std::string_view text, char separator);
/// The pieces as views into `text`.
List<std::string_view> SplitViews(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Cuts Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string_view TrimView(std::string_view text);
/// Cuts any of the given ASCII characters from both ends.
std::string Trim(std::string_view text, std::string_view characters);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Maps character by character, so the UTF-16 length stays.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Reads the character at the byte `position` and moves past it.
char32_t Decode(std::string_view text, std::size_t& position);
void Append(std::string& text, char32_t character);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// Lengths and cuts in UTF-16 units, which is how players and the service count. Ranges are clamped to the text, and
/// a cut inside a surrogate pair moves to the pair's start.
int Length16(std::string_view text);
std::string Substring16(std::string_view text, int start, int length = 0x7fffffff);
/// -1 when `part` is not there.
int IndexOf16(std::string_view text, std::string_view part);

bool IsLetter(char32_t character);
bool IsUpper(char32_t character);
bool IsDigit(char32_t character);
bool IsWhiteSpace(char32_t character);

} // namespace Engine::Strings
