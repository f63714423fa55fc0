#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What the text of a table's cell may stand for. A number that does not parse is 0.
namespace Cells {

/// Cuts at each of the separators and keeps the empty pieces.
List<std::string> Cut(std::string_view text, std::string_view separators);
/// The non-empty pieces between "|", ";" and "=".
List<std::string> Items(std::string_view text);
int ToInt(std::string_view text);
/// Takes "," between groups of digits.
float ToFloat(std::string_view text);

} // namespace Cells

/// One value, seen as whatever its reader expects.
struct StringVariable {
    std::string content;

    const std::string& strValue() const { return content; }
    int intValue() const;
    float floatValue() const;
    /// Three numbers apart by commas; zero for any other count.
    Vec3 vectorValue() const;
};

/// Values apart by "|", ";" or "=".
struct StringList {
    List<StringVariable> variables;

    /// Adds to what is there.
    void Parse(std::string_view content);
    bool IsExists(int value) const;
};

/// Entries such as "a=1;b-2|c=3". As "-" cuts too, an entry with a negative value is passed over.
struct KeyValueList {
    Dict<std::string, StringVariable> values;

    /// Adds to what is there; the later of two entries with one key wins.
    void Parse(std::string_view content);
    /// Null for a key that is not there.
    const StringVariable* GetValue(std::string_view key) const;
    const StringVariable* GetValue(int key) const;
};

/// Groups apart by "|", of items apart by ",". An empty cell has no groups, and an empty group no items.
using StringGroups = List<List<std::string>>;

bool ParseValue(std::string_view text, StringVariable& value);
bool ParseValue(std::string_view text, StringList& value);
bool ParseValue(std::string_view text, KeyValueList& value);

} // namespace Zandrel
