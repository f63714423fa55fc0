#pragma once

#include <map>

#include "tools/pack/Sources.h"

namespace Pack {

/// A tab-separated table, merged from any number of files by the names of their columns.
class Table {
public:
    struct Row {
        Dict<std::string, std::string> cells;
        Place place;
    };

    Table() = default;
    explicit Table(List<std::string> columns) : m_columns(std::move(columns)) {}
    /// Blank lines and lines that begin with "#" are passed over, and a row may leave out its last cells.
    static Table Parse(const Source& source, Faults& faults);

    void Append(const Table& other);
    void Add(Row row) { m_rows.push_back(std::move(row)); }
    const List<std::string>& Columns() const { return m_columns; }
    const List<Row>& Rows() const { return m_rows; }
    /// As the game reads it: every row has every cell.
    std::string Text() const;
    /// The text with the rows of an edit, which has the same head, each as it is written: a row stands in for the
    /// row of the same key (its first cell), where that stood, and one with a new key comes at the end.
    std::string EditedText(const Source& edit) const;

private:
    std::string RowText(const Row& row) const;

    List<std::string> m_columns;
    List<Row> m_rows;
};

/// The configuration tables and the texts of all features.
class Tables {
public:
    /// Takes "texts.tsv", "excerpt.tsv" and "tables/<name>.tsv"; other sources are passed over.
    Tables(const List<Source>& sources, Faults& faults);
    static bool Takes(const Source& source);

    const std::map<std::string, Table>& ByName() const { return m_tables; }
    bool HasText(const std::string& key) const { return m_textKeys.contains(key); }

private:
    void MergeKeyedRows(const std::string& name, const std::string& keyColumn, const std::string& valueColumn);
    Table ParseTexts(const Source& source);

    Faults& m_faults;
    std::map<std::string, Table> m_tables;
    std::unordered_set<std::string> m_textKeys;
};

} // namespace Pack
