/*
 * Reads tab-separated files and merges those of all features into one table for each name. The
 * constructor of Tables first appends every source it takes and only then merges rows of the same
 * key, because the rows may come from different features. Files of texts pass through ParseTexts,
 * which renames their columns and notes their keys for HasText. Cells are held by the name of
 * their column, so files may order their columns differently; Text puts them back in one order.
 */
#include "tools/pack/Tables.h"

#include "engine/io/Files.h"

namespace Pack {
namespace {

const Dict<std::string, std::string> TableOfTextFile = {{"texts.tsv", "mul_language"},
                                                        {"excerpt.tsv", "resources_excerpt_language"}};
const Dict<std::string, std::string> TextColumns = {{"key", "wordKey"}, {"en", "lanEn"}, {"sp", "lanSp"},
                                                    {"fr", "lanFr"},    {"ge", "lanGe"}, {"po", "lanPo"},
                                                    {"ru", "lanRu"},    {"id", "lanId"}};

} // namespace

Table Table::Parse(const Source& source, Faults& faults) {
    Table table;
    // Starts a line early, because the loop counts before it looks. Skipped lines count as well,
    // so a row's place matches its file.
    Place place{source.place.file, source.place.line - 1};
    for (std::string_view line : Strings::SplitViews(Strings::WithoutByteOrderMark(source.bytes), '\n')) {
        ++place.line;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        const List<std::string> cells = Strings::Split(line, '\t');
        // The first line that is neither blank nor a comment is the head.
        if (table.m_columns.empty()) {
            table.m_columns = cells;
        } else if (cells.size() > table.m_columns.size()) {
            faults.Fail(place,
                        Format("the row has {} cells, but the head only {}", cells.size(), table.m_columns.size()));
        } else {
            Row row{{}, place};
            // A short row leaves its last columns unset: under the head Key, Value, Note, a row of
            // two cells sets only Key and Value.
            for (int i = 0; i < cells.Count(); ++i) row.cells.Set(table.m_columns[i], cells[i]);
            table.Add(std::move(row));
        }
    }
    return table;
}

void Table::Append(const Table& other) {
    // New columns go to the end: Key, Value and then Key, Note give Key, Value, Note. Rows already
    // here need no change, since RowText writes a cell they lack as an empty one.
    for (const std::string& column : other.m_columns)
        if (!m_columns.Contains(column)) m_columns.push_back(column);
    m_rows.Append(other.m_rows);
}

std::string Table::Text() const {
    std::string text = Strings::Join(m_columns, "\t") + "\n";
    for (const Row& row : m_rows) text += RowText(row);
    return text;
}

std::string Table::RowText(const Row& row) const {
    std::string text;
    for (const std::string& column : m_columns) text += row.cells.Get(column) + "\t";
    // Each cell brought a tab, and the last one becomes the line's end. This needs at least one
    // column, which a parsed head provides.
    text.back() = '\n';
    return text;
}

// Rows of the edit with the same key form one block, which replaces all rows of that key. Content
// keys 1, 2, 2, 3 with an edit of 2 and 4 give 1, the edited 2, 3 and then 4.
std::string Table::EditedText(const Source& edit) const {
    const std::string head = Strings::Join(m_columns, "\t");
    std::optional<std::string> editHead;
    // By key, in the order of the edit.
    List<std::pair<std::string, std::string>> edited;
    for (std::string_view line : Strings::SplitViews(Strings::WithoutByteOrderMark(edit.bytes), '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        if (!editHead) {
            editHead = line;
            continue;
        }
        const std::string key(line.substr(0, line.find('\t')));
        const int index = edited.FindIndex([&](const auto& entry) { return entry.first == key; });
        if (index < 0)
            edited.emplace_back(key, Concat(line, "\n"));
        else
            edited[index].second += Concat(line, "\n");
    }
    // The edit's lines are copied without looking at their columns, so the heads must match
    // exactly. An edit without a head fails here too, as an empty optional equals no string.
    if (editHead != head) throw Error(Format("the head differs from the content's, which is: {}", head));

    std::string text = head + "\n";
    std::unordered_set<std::string> written;
    for (const Row& row : m_rows) {
        // The first row of an edited key writes the whole block; insert then reports the key as
        // known, and further rows of it are dropped.
        const std::string key = row.cells.Get(m_columns.front());
        const int index = edited.FindIndex([&](const auto& entry) { return entry.first == key; });
        if (index < 0)
            text += RowText(row);
        else if (written.insert(key).second)
            text += edited[index].second;
    }
    for (const auto& [key, lines] : edited)
        if (!written.contains(key)) text += lines;
    return text;
}

Tables::Tables(const List<Source>& sources, Faults& faults) : m_faults(faults) {
    // Both tables of texts exist with all their columns, even when no feature brings a text.
    for (const auto& [file, name] : TableOfTextFile) m_tables[name] = Table(TextColumns.Values());
    for (const Source& source : sources) {
        if (!Takes(source)) continue;
        const std::string name = TableOfTextFile.Get(source.path, Files::StemOf(source.path));
        // Asks for the table's name, not the file's, so tables/mul_language.tsv is held to the
        // rules for texts as well.
        const bool holdsTexts = TableOfTextFile.Values().Contains(name);
        m_tables[name].Append(holdsTexts ? ParseTexts(source) : Table::Parse(source, faults));
    }
    for (const auto& [file, name] : TableOfTextFile) MergeKeyedRows(name, "wordKey", "lanEn");
    // The check comes first because operator[] would add an empty table.
    if (m_tables.contains("world_param")) MergeKeyedRows("world_param", "Key", "Value");
}

bool Tables::Takes(const Source& source) {
    return TableOfTextFile.Contains(source.path) ||
           (source.path.starts_with("tables/") && source.path.ends_with(".tsv"));
}

/// Two features may give the same key, as long as they agree on it; the later one fills in what the earlier left out.
void Tables::MergeKeyedRows(const std::string& name, const std::string& keyColumn, const std::string& valueColumn) {
    Dict<std::string, Table::Row> rows;
    // The first row of a key stays. A later one with another value is left out whole, with a
    // warning; one that agrees only fills empty cells, such as a missing lanFr.
    for (const Table::Row& row : m_tables[name].Rows()) {
        const std::string key = row.cells.Get(keyColumn);
        if (rows.TryAdd(key, row)) continue;
        Table::Row& first = rows[key];
        if (first.cells.Get(valueColumn) != row.cells.Get(valueColumn)) {
            m_faults.Warn(row.place, Format("{} differs from the one at {}, which is used", key, first.place.Text()));
            continue;
        }
        for (const auto& [column, cell] : row.cells)
            if (first.cells.Get(column).empty()) first.cells.Set(column, cell);
    }
    Table merged(m_tables[name].Columns());
    for (auto& [key, row] : rows) merged.Add(std::move(row));
    // Replaced only after the loop, which walks the old table's rows.
    m_tables[name] = std::move(merged);
}

Table Tables::ParseTexts(const Source& source) {
    const Table written = Table::Parse(source, m_faults);
    // A head may use the short names or the game's own, "en" or "lanEn".
    for (const std::string& column : written.Columns())
        if (!TextColumns.Contains(column) && !TextColumns.Values().Contains(column))
            m_faults.Fail(source.place, Format("the head has \"{}\", which is not one of: {}", column,
                                               Strings::Join(TextColumns.Keys(), " ")));
    Table texts;
    for (const Table::Row& row : written.Rows()) {
        Table::Row text{{}, row.place};
        // Falls back to the column's own name, which keeps one that is already in the game's form.
        for (const auto& [column, cell] : row.cells) text.cells.Set(TextColumns.Get(column, column), cell);
        const std::string key = text.cells.Get("wordKey");
        if (!key.starts_with("^"))
            m_faults.Fail(row.place, "a text's key begins with ^");
        else if (text.cells.Get("lanEn").empty())
            m_faults.Fail(row.place, key + " has no English text");
        // A faulty row is noted and added like any other, so HasText finds its key.
        m_textKeys.insert(key);
        texts.Add(std::move(text));
    }
    return texts;
}

} // namespace Pack
