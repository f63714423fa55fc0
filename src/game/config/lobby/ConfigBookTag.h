#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A genre.
struct ConfigBookTag : ConfigRowAutoParse {
    int tagId = 0;
    /// Shown where there is no translation.
    std::string tagName;
    FIELDS(ConfigBookTag, tagId, tagName)
};

class ConfigBookTagList : public TConfigList<ConfigBookTag> {
public:
    Shared<ConfigBookTag> FindTag(int tagId) const;
    /// Empty for a tag without a row.
    std::string GetTagName(int tagId, bool mulLanguage = true) const;
    /// "1#2" reads "Romance, Mystery". Tags without a row are left out.
    std::string GetTagAllName(std::string_view tags) const;
};

} // namespace Zandrel
