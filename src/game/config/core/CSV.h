#pragma once

#include "game/config/core/Cells.h"

namespace Zandrel {

/// A text table: a line of column names, then a line for each row. There is no quoting, and a line with another
/// number of cells than the head is passed over. A row or column that is not there reads as an empty cell.
class CSV {
public:
    struct Row {
        List<std::string> values;

        std::string ToString() const;
    };

    /// An empty table, for writing.
    CSV() = default;
    CSV(std::string fileName, std::string_view text, char delta = '\t');

    int GetRowNum() const { return mRows.Count(); }
    /// The first column of that name, or -1.
    int GetNameIndex(std::string_view name) const;

    /// The cell as it was read.
    const std::string& GetRowValue(int i, std::string_view name) const;
    /// With "\n" turned into a line break, and without the quotes around it and a carriage return after it.
    std::string GetText(int i, std::string_view name) const;
    /// Only an empty cell gives `def`; one that is no number gives 0.
    int GetInt(int i, std::string_view name, int def = 0) const;
    uint32_t GetUnsigned(int i, std::string_view name) const;
    float GetFloat(int i, std::string_view name) const;
    /// True when the cell contains "true", in any case, or "1".
    bool GetBool(int i, std::string_view name) const;
    /// Items apart by "|", ";" or "="; those that are no number are left out.
    List<int> GetInts(int i, std::string_view name) const;
    List<std::string> GetTexts(int i, std::string_view name) const;
    StringGroups GetGroups(int i, std::string_view name) const;
    /// Any type with a `ParseValue`, such as `StringList`, `KeyValueList`, `Decimal` and `DateTime`.
    template <class T>
    T Get(int i, std::string_view name) const {
        T value;
        ParseValue(GetText(i, name), value);
        return value;
    }

    /// The head comes before the first row. A row of another length is logged and dropped.
    void PushHead(List<std::string> headValues);
    void PushData(List<std::string> dataValues);
    /// Always with tabs.
    std::string ToText() const;
    /// Replaces the file. A failure is logged, and gives false.
    bool Save(const std::string& path) const;

private:
    std::string mFileName;
    List<std::string> mHeadNames;
    List<Row> mRows;
};

} // namespace Zandrel
