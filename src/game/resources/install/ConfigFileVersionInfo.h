#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A bundle of the package, as "FileList.txt" has it.
struct ConfigFileVersionInfo : ConfigRowAutoParse {
    /// Without ".assetbundle".
    std::string FileName;
    int Version = 0;
    std::string Md5;
    FIELDS(ConfigFileVersionInfo, FileName, Version, Md5)
};

class ConfigFileVersionInfoList : public TConfigList<ConfigFileVersionInfo> {
public:
    Shared<ConfigFileVersionInfo> Find(std::string_view name) const;
    /// Replaces the row of that name, or appends.
    void Put(const Shared<ConfigFileVersionInfo>& row);
    /// A failure is logged.
    void SaveCSV(const std::string& path) const;
};

} // namespace Zandrel
