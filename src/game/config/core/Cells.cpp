/*
 * Turns the text of a cell into numbers, vectors, lists and key-value pairs. Cut does the
 * splitting for all the compound forms, and ToInt and ToFloat do the number parsing. The structs
 * keep their pieces as text and convert them on each read, so one value can be read as several
 * types.
 */
#include "game/config/core/Cells.h"

namespace Zandrel {

List<std::string> Cells::Cut(std::string_view text, std::string_view separators) {
    List<std::string> pieces;
    // The "<=" allows a last round at the end of the text, so "a|" gives "a" and an empty piece,
    // and an empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

List<std::string> Cells::Items(std::string_view text) {
    List<std::string> items = Cut(text, "|;=");
    items.RemoveIf([](const std::string& item) { return item.empty(); });
    return items;
}

int Cells::ToInt(std::string_view text) {
    return Numbers::ParseInt(text).value_or(0);
}

float Cells::ToFloat(std::string_view text) {
    const std::size_t point = std::min(text.find_first_of(".eE"), text.size());
    // Commas go only from the part before the point or exponent: "1,234.5" becomes "1234" plus
    // ".5", which is 1234.5.
    return Numbers::ParseFloat(Strings::Replace(text.substr(0, point), ",", "").append(text.substr(point))).value_or(0);
}

int StringVariable::intValue() const {
    return Cells::ToInt(content);
}

float StringVariable::floatValue() const {
    return Cells::ToFloat(content);
}

Vec3 StringVariable::vectorValue() const {
    const List<std::string> axes = Cells::Cut(content, ",");
    if (axes.Count() != 3) return {};
    return {Cells::ToFloat(axes[0]), Cells::ToFloat(axes[1]), Cells::ToFloat(axes[2])};
}

void StringList::Parse(std::string_view content) {
    for (std::string& item : Cells::Items(content)) variables.push_back({std::move(item)});
}

bool StringList::IsExists(int value) const {
    return variables.Any([value](const StringVariable& variable) { return variable.intValue() == value; });
}

void KeyValueList::Parse(std::string_view content) {
    for (const std::string& entry : Cells::Cut(content, ";|")) {
        // "b-2" gives two pieces and is kept; "a=-1" gives "a", an empty piece and "1", and is
        // not.
        const List<std::string> pieces = Cells::Cut(entry, "-=");
        if (pieces.Count() == 2) values.Set(pieces[0], {pieces[1]});
    }
}

const StringVariable* KeyValueList::GetValue(std::string_view key) const {
    return values.Find(key);
}

const StringVariable* KeyValueList::GetValue(int key) const {
    // Keys are compared as text, so 1 finds "1" but not "01".
    return GetValue(std::to_string(key));
}

bool ParseValue(std::string_view text, StringVariable& value) {
    value.content = text;
    return true;
}

bool ParseValue(std::string_view text, StringList& value) {
    // Parse appends, so a value that is used again must be emptied first.
    value = {};
    value.Parse(text);
    return true;
}

bool ParseValue(std::string_view text, KeyValueList& value) {
    value = {};
    value.Parse(text);
    return true;
}

} // namespace Zandrel
