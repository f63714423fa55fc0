#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

struct ConfigCacheBookName : ConfigRowAutoParse {
    std::string globalName;
    std::string enBookName;
    std::string spBookName;
    std::string frBookName;
    std::string geBookName;
    std::string poBookName;
    std::string itBookName;
    std::string ruBookName;
    FIELDS(ConfigCacheBookName, globalName, enBookName, spBookName, frBookName, geBookName, poBookName, itBookName,
           ruBookName)
};

/// The titles of books, for the list of cached ones.
class ConfigCacheBookNameList : public TConfigList<ConfigCacheBookName> {
public:
    /// In the current language, even if that is empty; in English for a language without a column.
    std::string GetBookName(std::string_view globalName) const;
};

} // namespace Zandrel
