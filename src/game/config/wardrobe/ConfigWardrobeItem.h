#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// Something that the player's figure can wear; its `id` is a prop id. Lists are apart by commas, groups by "|".
struct ConfigWardrobeItem : ConfigRowAutoParse {
    std::string menu;
    std::string resName;
    /// Menus whose items it cannot be worn with, and those whose items it takes off.
    std::string conflictMenu;
    std::string removeMenu;
    std::string hideLayer;
    /// Groups of a layer and the layers that go with it.
    std::string selfHideLayer;
    std::string conflictItem;
    /// 1 or more keeps it out of its menu.
    int notShownMenu = 0;
    int star = 0;
    /// Where to get it: groups of a jump type, an id and an extra value.
    std::string jumpParam;
    /// A currency and an amount; 1 is diamonds, any other R coins.
    std::string price;
    std::string name;
    std::string desc;
    std::string tag;
    /// Groups of a style's id and the item's value in it.
    std::string style;
    /// 1 withdraws it.
    int deprecated = 0;
    FIELDS(ConfigWardrobeItem, id, menu, resName, conflictMenu, removeMenu, hideLayer, selfHideLayer, conflictItem,
           notShownMenu, star, jumpParam, price, name, desc, tag, style, deprecated)
};

class ConfigWardrobeItemMaleDic : public TConfigDictionary<ConfigWardrobeItem> {};
class ConfigWardrobeItemFemaleDic : public TConfigDictionary<ConfigWardrobeItem> {};
class ConfigWardrobeItemCommonDic : public TConfigDictionary<ConfigWardrobeItem> {};

/// Items are filtered by styles and tags, whose names are text keys.
struct ConfigWardrobeStyle : ConfigRowAutoParse {
    std::string name;
    std::string bgName;
    FIELDS(ConfigWardrobeStyle, id, name, bgName)
};

class ConfigWardrobeStyleDic : public TConfigDictionary<ConfigWardrobeStyle> {};

struct ConfigWardrobeTag : ConfigRowAutoParse {
    std::string name;
    FIELDS(ConfigWardrobeTag, id, name)
};

class ConfigWardrobeTagDic : public TConfigDictionary<ConfigWardrobeTag> {};

} // namespace Zandrel
