/*
 * Cuts a text into named columns and rows of raw cells, and converts a cell only when a getter
 * asks for it. The getters reach cells through GetRowValue, which answers a wrong row or column
 * with an empty string, so they need no checks of their own. PushHead, PushData and ToText go the
 * other way, from values to text.
 */
#include "game/config/core/CSV.h"

#include "engine/io/Files.h"

namespace Zandrel {

std::string CSV::Row::ToString() const {
    std::string text = "[line]";
    for (const std::string& value : values) text += value + ",";
    return text;
}

CSV::CSV(std::string fileName, std::string_view text, char delta) : mFileName(std::move(fileName)) {
    const List<std::string_view> lines = Strings::SplitViews(Strings::WithoutByteOrderMark(text), '\n');
    for (std::string_view name : Strings::SplitViews(lines[0], delta)) mHeadNames.push_back(Strings::Trim(name));

    mRows.reserve(lines.size() - 1);
    for (std::string_view line : std::span(lines).subspan(1)) {
        List<std::string> cells = Strings::Split(line, delta);
        // Row numbers count only the lines kept here. An empty line has too few cells for a table
        // of several columns, so it drops out.
        if (cells.size() == mHeadNames.size()) mRows.push_back({std::move(cells)});
    }
}

int CSV::GetNameIndex(std::string_view name) const {
    return mHeadNames.IndexOf(name);
}

const std::string& CSV::GetRowValue(int i, std::string_view name) const {
    // Static, because the returned reference must outlive the call.
    static const std::string s_empty;
    const int column = GetNameIndex(name);
    return column >= 0 && mRows.HasIndex(i) ? mRows[i].values[column] : s_empty;
}

std::string CSV::GetText(int i, std::string_view name) const {
    std::string_view cell = GetRowValue(i, name);
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    while (cell.ends_with('\r')) cell.remove_suffix(1);
    // Until this copy is made, the view only narrows the stored cell, which stays as it was read.
    return Strings::Replace(cell, "\\n", "\n");
}

int CSV::GetInt(int i, std::string_view name, int def) const {
    const std::string& cell = GetRowValue(i, name);
    return cell.empty() ? def : Cells::ToInt(cell);
}

uint32_t CSV::GetUnsigned(int i, std::string_view name) const {
    const int64_t number = Numbers::ParseInt64(GetRowValue(i, name)).value_or(0);
    // A number out of range, such as -1 or 4294967296, gives 0 instead of wrapping.
    return std::in_range<uint32_t>(number) ? static_cast<uint32_t>(number) : 0;
}

float CSV::GetFloat(int i, std::string_view name) const {
    return Cells::ToFloat(GetRowValue(i, name));
}

bool CSV::GetBool(int i, std::string_view name) const {
    const std::string cell = Strings::ToLower(GetRowValue(i, name));
    // Searching inside the cell accepts the word with quotes around it, but also makes "10" true.
    return Strings::Contains(cell, "true") || Strings::Contains(cell, "1");
}

List<int> CSV::GetInts(int i, std::string_view name) const {
    List<int> numbers;
    // A dropped item moves up those after it: "3|x|5" gives 3 and 5, so positions may differ from
    // GetTexts.
    for (const std::string& item : GetTexts(i, name))
        if (const auto number = Numbers::ParseInt(item)) numbers.push_back(*number);
    return numbers;
}

List<std::string> CSV::GetTexts(int i, std::string_view name) const {
    return Cells::Items(GetText(i, name));
}

StringGroups CSV::GetGroups(int i, std::string_view name) const {
    const std::string text = GetText(i, name);
    Log::Error("tmp:{}", text);
    StringGroups groups;
    // Cut gives one empty piece for an empty text, which would otherwise count as a group.
    if (text.empty()) return groups;
    for (const std::string& group : Cells::Cut(text, "|"))
        groups.push_back(group.empty() ? List<std::string>() : Cells::Cut(group, ","));
    return groups;
}

void CSV::PushHead(List<std::string> headValues) {
    mHeadNames = std::move(headValues);
}

void CSV::PushData(List<std::string> dataValues) {
    if (dataValues.size() == mHeadNames.size())
        mRows.push_back({std::move(dataValues)});
    else
        Log::Error("CSV PushData not equal");
}

std::string CSV::ToText() const {
    std::string text = Strings::Join(mHeadNames, "\t") + "\n";
    for (const Row& row : mRows) text += Strings::Join(row.values, "\t") + "\n";
    return text;
}

bool CSV::Save(const std::string& path) const {
    // Only a FileError turns into false; another exception passes on to the caller.
    try {
        Files::Write(path, ToText());
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace Zandrel
