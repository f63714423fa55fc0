/*
 * Works on UTF-8 text, with ICU supplying the character rules. Decode and Append are the base of
 * the code that goes by character: one reads a character and moves a byte position on, the other
 * writes one, and both put U+FFFD in place of what is not valid. Splitting and replacing share
 * EachPiece, which cuts by bytes. The functions whose names end in 16 count in UTF-16 units and
 * turn those counts into byte positions and back.
 */
#include "engine/core/Strings.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Engine::Strings {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstBeyondAscii = 0x80;

template <class Visit>
void EachPiece(std::string_view text, std::string_view separator, Visit visit) {
    // Empty pieces are visited too: "a,,b" cut at "," gives "a", "" and "b", and empty text gives
    // one empty piece. An empty separator would match without end, so it leaves the text whole.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        visit(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    visit(text);
}

std::string MapCase(std::string_view text, char firstLetter, UChar32 (*map)(UChar32)) {
    constexpr char CaseBit = 0x20;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= FirstBeyondAscii) {
            // The map gives one character for one, so "ß" stays as it is in upper case.
            Append(out, map(Decode(text, i)));
            continue;
        }
        // ASCII letters differ between cases by one bit: 'A' is 0x41 and 'a' is 0x61. Only the 26
        // letters from firstLetter on are flipped.
        out += c >= firstLetter && c <= firstLetter + ('z' - 'a') ? c ^ CaseBit : c;
        ++i;
    }
    return out;
}

std::string_view ViewTrimStart(std::string_view text) {
    // Decode leaves the first character's byte length in next, which must return to 0 because the
    // text then starts further on.
    for (size_t next = 0; !text.empty() && IsWhiteSpace(Decode(text, next)); next = 0) text.remove_prefix(next);
    return text;
}

std::string_view ViewTrimEnd(std::string_view text) {
    while (!text.empty()) {
        // Steps back from the last byte to the start of its character: with the no-break space C2
        // A0 at the end, from A0 to C2.
        size_t start = text.size() - 1;
        while (start > 0 && U8_IS_TRAIL(text[start])) --start;
        size_t next = start;
        // The character must also reach the end of the text. In the bytes 20 80 the step back
        // lands on the space, but a stray byte follows it, so nothing is cut.
        if (!IsWhiteSpace(Decode(text, next)) || next != text.size()) break;
        text = text.substr(0, start);
    }
    return text;
}

/// The byte at which this many UTF-16 units have passed, rounded down to a whole character.
size_t ByteOf(std::string_view text, int64_t units) {
    // In "a😀b", 2 units give byte 1: "a" takes one, and the emoji needs two where one is left.
    // Counts past the end give the text's size, negative ones give 0.
    size_t position = 0;
    for (size_t next = 0; position < text.size(); position = next)
        if ((units -= U16_LENGTH(Decode(text, next))) < 0) break;
    return position;
}

} // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = Decode(a, i), y = Decode(b, j);
        // Each side moves by its own character, so texts of different byte lengths can match, as
        // the Kelvin sign does "k". Folding is one to one: "ß" does not equal "ss".
        if (x != y && u_foldCase(x, U_FOLD_CASE_DEFAULT) != u_foldCase(y, U_FOLD_CASE_DEFAULT)) return false;
    }
    // Both must end together, or a mere beginning would count as equal.
    return i == a.size() && j == b.size();
}

bool IsBlank(std::string_view text) {
    return ViewTrimStart(text).empty();
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    EachPiece(text, separator, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

List<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

List<std::string> SplitNonEmpty(std::string_view text, char separator) {
    List<std::string> pieces = Split(text, separator);
    pieces.RemoveIf([](const std::string& piece) { return piece.empty(); });
    return pieces;
}

// The pieces point into the caller's text and are valid only as long as it is.
List<std::string_view> SplitViews(std::string_view text, char separator) {
    List<std::string_view> pieces;
    EachPiece(text, {&separator, 1}, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) out.append(i ? separator : "").append(pieces[i]);
    return out;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::string_view between;
    // The first piece is preceded by nothing and each later one by the new text, so "a-b" is built
    // as "a", then "+b". With an empty search text the whole comes back unchanged.
    EachPiece(text, from, [&](std::string_view piece) { out.append(std::exchange(between, to)).append(piece); });
    return out;
}

std::string_view TrimView(std::string_view text) {
    return ViewTrimEnd(ViewTrimStart(text));
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(ViewTrimStart(text));
}

std::string TrimEnd(std::string_view text) {
    return std::string(ViewTrimEnd(text));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // A first match means there is a last one too: "--a-" trimmed of "-" has both at 2, so the
    // length is 1.
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::string ToLower(std::string_view text) {
    return MapCase(text, 'A', u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, 'a', u_toupper);
}

char32_t Decode(std::string_view text, size_t& position) {
    if (position >= text.size()) ThrowBadIndex(position, text.size());
    UChar32 character;
    // Malformed bytes give U+FFFD, and the position still moves on, which is what ends the loops
    // that call this.
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), character);
    return character;
}

void Append(std::string& text, char32_t character) {
    // The unsafe macro below checks nothing, so surrogates and values beyond Unicode must be
    // replaced before it.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = Replacement;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const char32_t character = Decode(text, i);
        // Characters beyond the basic plane take two units: U+1F600 becomes D83D DE00.
        if (U_IS_BMP(character))
            out += static_cast<char16_t>(character);
        else
            out += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        UChar32 character;
        // An unpaired surrogate comes out as itself, and Append turns it into U+FFFD.
        U16_NEXT(text.data(), i, text.size(), character);
        Append(out, character);
    }
    return out;
}

int Length16(std::string_view text) {
    int length = 0;
    for (size_t i = 0; i < text.size();) length += U16_LENGTH(Decode(text, i));
    return length;
}

std::string Substring16(std::string_view text, int start, int length) {
    const size_t first = ByteOf(text, start);
    // The sum is made in 64 bits so that a large length cannot overflow. Both ends round down to a
    // whole character: in "a😀b", start 1 with length 1 gives nothing, start 2 with length 1 the
    // whole emoji.
    const size_t end = ByteOf(text, int64_t{start} + length);
    return end > first ? std::string(text.substr(first, end - first)) : "";
}

int IndexOf16(std::string_view text, std::string_view part) {
    const size_t position = text.find(part);
    // The search gives a byte position, so the text before it is counted again in units: "=" in
    // "é=" is at byte 2 but index 1.
    return position == std::string_view::npos ? -1 : Length16(text.substr(0, position));
}

bool IsLetter(char32_t character) {
    return u_isalpha(character);
}

bool IsUpper(char32_t character) {
    return u_isupper(character);
}

bool IsDigit(char32_t character) {
    return u_isdigit(character);
}

bool IsWhiteSpace(char32_t character) {
    // ASCII is answered without ICU: the space and the codes 9 to 13.
    if (character < FirstBeyondAscii) return character == ' ' || (character >= '\t' && character <= '\r');
    return u_isUWhiteSpace(character);
}

} // namespace Engine::Strings
