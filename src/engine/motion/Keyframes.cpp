/*
 * Reads the small text formats for motion and gives values at a time. `ParseKeys` splits a text
 * into timed keys, from which `Keyframes` builds one curve for each component and `ParseNames` a
 * list of names. For whole files, `ReadStatements` hands over line after line; its callback takes
 * words off the front with `TakeWord` and options with `StatementOptions`. Bad input throws
 * `Error`, to which `ReadStatements` adds the place.
 */
#include "engine/motion/Keyframes.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

// It tries on a copy, so the text is shortened only when its first word is an ease.
std::optional<EEase> TakeLeadingEase(std::string_view& text) {
    std::string_view rest = text;
    const auto ease = ParseEnum<EEase>(TakeWord(rest), true);
    if (ease) text = rest;
    return ease;
}

// From "1 OutQuad" it takes the ease and leaves "1". A lone word is never taken, so it stays a
// value even if it spells an ease. The text must come trimmed, or the last word would be empty.
std::optional<EEase> TakeTrailingEase(std::string_view& text) {
    const std::size_t blank = text.find_last_of(Blanks);
    if (blank == text.npos) return {};
    const auto ease = ParseEnum<EEase>(text.substr(blank + 1), true);
    if (ease) text = Strings::TrimView(text.substr(0, blank));
    return ease;
}

Keyframes::Value ParseComponents(std::string_view text, Keyframes::EShape shape) {
    if (shape == Keyframes::EShape::Number) return {ParseNumber(text)};
    if (Vec2 pair; shape == Keyframes::EShape::Pair && ParseValue(text, pair)) return {pair.x, pair.y};
    if (Color color; shape == Keyframes::EShape::Color && ParseValue(text, color))
        return {color.r, color.g, color.b, color.a};
    throw Error(Format("\"{}\" is not a {}", text, shape == Keyframes::EShape::Pair ? "pair of numbers" : "colour"));
}

} // namespace

float ParseNumber(std::string_view text) {
    const auto number = Numbers::ParseFloat(text);
    if (!number) throw Error(Format("\"{}\" is not a number", text));
    return *number;
}

List<KeyText> ParseKeys(std::string_view text) {
    const EEase usual = TakeLeadingEase(text).value_or(EEase::Linear);
    List<KeyText> keys;
    for (std::string_view key : Strings::SplitViews(text, ';')) {
        if (Strings::IsBlank(key)) continue;
        const std::size_t colon = key.find(':');
        const float time = colon == key.npos ? 0 : ParseNumber(key.substr(0, colon));
        // The first key is measured against 0, which rules out negative times. Equal times pass
        // and make a jump. A key without a colon has time 0, so a lone value is a constant.
        if (time < (keys.empty() ? 0 : keys.back().time)) throw Error(Format("the key at {} is out of order", time));
        std::string_view value = Strings::TrimView(colon == key.npos ? key : key.substr(colon + 1));
        const EEase ease = TakeTrailingEase(value).value_or(usual);
        keys.push_back({time, std::string(value), ease});
    }
    if (keys.empty()) throw Error("there are no keys");
    return keys;
}

Keyframes::Keyframes(std::string_view text, EShape shape) {
    // Curves beyond this count stay without keys, and `Evaluate` gives 0 for them.
    const int used = shape == EShape::Number ? 1 : shape == EShape::Pair ? 2 : 4;
    for (const KeyText& key : ParseKeys(text)) {
        const Value value = ParseComponents(key.value, shape);
        for (int i = 0; i < used; ++i) m_components[i].Add({key.time, value[i], key.ease});
    }
}

Keyframes::Value Keyframes::Evaluate(float time) const {
    Value value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = m_components[i].Evaluate(time);
    return value;
}

List<TimedName> ParseNames(std::string_view text) {
    List<TimedName> names;
    // A dash stands for the empty name, which a sprite track shows as no sprite.
    for (const KeyText& key : ParseKeys(text)) names.push_back({key.time, key.value == "-" ? "" : key.value});
    return names;
}

void AddEvent(List<TimedName>& events, std::string_view text) {
    // What is left after the time is the name, blanks included: "0.5 step left" gives "step left".
    const float time = ParseNumber(TakeWord(text));
    if (time < 0 || text.empty()) throw Error("an event needs a time from 0 on and a name");
    // Events may be written in any order. Those at one time keep the order of the file.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedName::time), {time, std::string(text)});
}

// A name holds from its time until the next one's. The pointer leads into the list, so it lasts
// only until the list changes.
const TimedName* NameAt(const List<TimedName>& names, float time) {
    const auto next = std::ranges::upper_bound(names, time, {}, &TimedName::time);
    return next == names.begin() ? nullptr : &next[-1];
}

StatementOptions::StatementOptions(std::string_view text) {
    for (std::string_view word; !(word = TakeWord(text)).empty();) {
        const std::size_t equals = word.find('=');
        // A word without "=" is stored with an empty text: "loop length=2" gives "loop" nothing
        // and "length" 2.
        m_unread.Set(word.substr(0, equals), equals == word.npos ? "" : std::string(word.substr(equals + 1)));
    }
}

// A key that isn't there leaves the value as it was, so the caller's default stands. Removal comes
// last because `text` points into the map.
void StatementOptions::ReadInto(std::string_view key, void* value, const Codec& codec) {
    const std::string* text = m_unread.Find(key);
    if (text && !codec.FromText(value, *text)) throw Error(Format("\"{}\" will not do for {}", *text, key));
    m_unread.Remove(key);
}

void StatementOptions::Finish() const {
    if (!m_unread.empty()) throw Error(Format("\"{}\" means nothing here", m_unread.begin()->first));
}

// Moves the view past the word and the blanks after it. An empty word means that nothing was left,
// which is how loops over words end.
std::string_view TakeWord(std::string_view& text) {
    text = Strings::TrimView(text);
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text = Strings::TrimView(text.substr(word.size()));
    return word;
}

void ReadStatements(std::string_view name, std::string_view text, const std::function<void(std::string_view)>& read) {
    int number = 0;
    for (std::string_view line : Strings::SplitViews(Strings::WithoutByteOrderMark(text), '\n')) {
        // Blank lines and comments are counted too, so that the number in an error is the line in
        // the file.
        ++number;
        line = Strings::TrimView(line);
        // Only a "#" at the start makes a comment; further along it belongs to the statement.
        if (line.empty() || line.starts_with('#')) continue;
        try {
            read(line);
        } catch (const Error& error) {
            throw Error(Format("{}:{}: {}", name, number, error.what()));
        }
    }
}

} // namespace Engine
