/*
 * Finds rows by exact file name, replaces or appends them through that lookup, and writes them out
 * as a CSV.
 */
#include "game/resources/install/ConfigFileVersionInfo.h"

#include "game/config/core/CSV.h"

namespace Zandrel {

Shared<ConfigFileVersionInfo> ConfigFileVersionInfoList::Find(std::string_view name) const {
    return FindFirst([name](const ConfigFileVersionInfo& row) { return row.FileName == name; });
}

void ConfigFileVersionInfoList::Put(const Shared<ConfigFileVersionInfo>& row) {
    // For a new name `Find` gives null, which is no row of the list, so the index is negative.
    const int index = mValues.IndexOf(Find(row->FileName));
    if (index < 0)
        mValues.push_back(row);
    else
        mValues[index] = row;
}

void ConfigFileVersionInfoList::SaveCSV(const std::string& path) const {
    CSV csv;
    csv.PushHead({"FileName", "Version", "Md5"});
    for (const auto& row : mValues) csv.PushData({row->FileName, Concat(row->Version), row->Md5});
    csv.Save(path);
}

} // namespace Zandrel
