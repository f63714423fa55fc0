#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A book whose animated cover is built into the program.
struct ConfigBookCover : ConfigRowAutoParse {
    std::string globalName;
    /// The book's folder among the built-in resources.
    std::string resPath;
    FIELDS(ConfigBookCover, globalName, resPath)
};

class ConfigBookCoverList : public TConfigList<ConfigBookCover> {
public:
    Shared<ConfigBookCover> GetResPath(std::string_view globalName) const;
    /// Empty for a book without a built-in cover.
    std::string GetLocalCoverPath(std::string_view globalName) const;
};

} // namespace Zandrel
