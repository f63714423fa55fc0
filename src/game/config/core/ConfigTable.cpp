/*
 * Reads a table's text, makes a row for each line and hands those that fit this build to the list
 * or map that stores them.
 */
#include "game/config/core/ConfigTable.h"

#include "game/config/core/CSV.h"
#include "game/config/core/ConfigFiles.h"

namespace Zandrel {

void ConfigTable::Load(std::string_view path) {
    if (const auto content = ConfigFiles::Read(path)) LoadContent(path, *content);
}

void ConfigTable::LoadContent(std::string_view path, std::string_view content) {
    ClearRows();
    ParseCSV(path, content);
}

void ConfigTable::ParseCSV(std::string_view path, std::string_view content) {
    const CSV csv(std::string(path), content);
    for (int line = 0; line < csv.GetRowNum(); ++line) {
        const Shared<ConfigRow> row = m_makeRow();
        row->Parse(csv, line);
        // Validity is checked after parsing, so Parse also runs on rows that are then dropped.
        if (row->IsValidData(csv, line)) AddRow(row, path);
    }
    // AppendContent reaches this without clearing, so an index must be rebuilt over old and new
    // rows together.
    OnLoaded();
}

void ConfigTable::OnLoaded() {}

void ConfigTable::ReportRepeatedKey(const FormatArg& key, std::string_view table) {
    Log::Error("TConfigDictionary.LoadContent 有重复的KEY：{} Path：{}", key, table);
}

} // namespace Zandrel
