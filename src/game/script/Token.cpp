/*
 * Takes expected pieces off the front of a text. A token that succeeds sets its flag and value and
 * may shorten the caller's view; one that fails leaves the view as it was. Where a token compares
 * a lower-cased copy, the length found there is counted in characters and then cut from the
 * original.
 */
#include "game/script/Token.h"

namespace Zandrel {

namespace {

int CountCharacters(std::string_view text) {
    int count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) Strings::Decode(text, position);
    return count;
}

/// Lower case keeps the number of characters but not that of bytes, so what is found in it is cut by characters.
void DropCharacters(std::string_view& text, int count) {
    std::size_t position = 0;
    while (count-- > 0 && position < text.size()) Strings::Decode(text, position);
    text.remove_prefix(position);
}

} // namespace

std::string_view Token::SkipSpace(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        if (!Strings::IsWhiteSpace(Strings::Decode(text, length))) break;
        text.remove_prefix(length);
    }
    return text;
}

// Needed before a token is used again: TokenCapital and TokenInt append to the value, so after "5"
// a second match on "7" would give "57".
void Token::Reset() {
    isMatched = false;
    matchedValue.clear();
}

std::string Token::GetContent(std::string_view text) const {
    return noCharCase ? Strings::ToLower(text) : std::string(text);
}

void Token::DoMatch(std::string_view& rest) {}

void TokenString::DoMatch(std::string_view& rest) {
    const std::string content = GetContent(rest);
    std::string_view longest;
    // Entries can begin alike, so the longest wins: on ">= 3" both ">" and ">=" fit, and ">=" is
    // taken. An empty entry is never longer than the empty start value, so it cannot match.
    for (const std::string& entry : strList)
        if (entry.size() > longest.size() && content.starts_with(entry)) longest = entry;
    if (longest.empty()) return;

    isMatched = true;
    matchedValue = longest;
    DropCharacters(rest, CountCharacters(longest));
}

void TokenCapital::DoMatch(std::string_view& rest) {
    std::size_t length = 0;
    // Reads the text itself, as GetContent would have lowered the capital.
    if (rest.empty() || !Strings::IsUpper(Strings::Decode(rest, length))) return;
    isMatched = true;
    matchedValue += rest.substr(0, length);
    rest.remove_prefix(length);
}

void TokenInt::DoMatch(std::string_view& rest) {
    if (rest.empty()) return;
    for (std::size_t position = 0; position < rest.size();)
        if (const char32_t character = Strings::Decode(rest, position); Strings::IsDigit(character))
            Strings::Append(matchedValue, character);
    if (matchedValue.empty()) return;
    isMatched = true;
    DropCharacters(rest, CountCharacters(matchedValue));
}

void TokenFlag::DoMatch(std::string_view& rest) {
    if (rest.empty()) return;
    isMatched = false;
    // A blank is refused like any other foreign character: "red_dress" matches, "red dress" does
    // not, and the text stays whole.
    for (std::size_t position = 0; position < rest.size();) {
        const char32_t character = Strings::Decode(rest, position);
        if (!Strings::IsLetter(character) && !Strings::IsDigit(character) && character != '\'' && character != '_')
            return;
    }
    isMatched = true;
    matchedValue = GetContent(std::exchange(rest, {}));
}

void TokenReadTo::DoMatch(std::string_view& rest) {
    if (endFlags.empty()) {
        isMatched = true;
        matchedValue = Strings::TrimView(std::exchange(rest, {}));
        return;
    }
    const std::string content = GetContent(rest);
    const std::size_t end = content.find_first_of(endFlags);
    isMatched = end != content.npos;
    if (!isMatched) return;
    const std::string_view taken = std::string_view(content).substr(0, end);
    matchedValue = Strings::TrimView(taken);
    // The 1 is for the end character: "Hello (x" read to "(" drops six characters and that one,
    // which leaves "x".
    DropCharacters(rest, CountCharacters(taken) + 1);
}

void TokenReadUntil::DoMatch(std::string_view& rest) {
    isMatched = true;
    // Stays as the value when no end character is found; otherwise the part before it replaces
    // this, blanks included.
    matchedValue = rest;
    const std::string content = GetContent(rest);
    const std::size_t end = content.find_first_of(endFlags);
    if (end == content.npos) return;
    matchedValue = content.substr(0, end);
    DropCharacters(rest, CountCharacters(matchedValue));
}

} // namespace Zandrel
