#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A menu in the wardrobe's tree. Items and other menus refer to it by name.
struct ConfigWardrobeMenu : ConfigRowAutoParse {
    /// Its depth in the tree.
    int layer = 0;
    int sort = 0;
    std::string name;
    std::string parent;
    std::string icon;
    std::string maleIcon;
    /// 1 puts the default item back when the worn one is taken off.
    int disableSwitchUnselect = 0;
    FIELDS(ConfigWardrobeMenu, layer, sort, name, parent, icon, maleIcon, disableSwitchUnselect)
};

class ConfigWardrobeMenuList : public TConfigList<ConfigWardrobeMenu> {};

/// Where the text box lies on a page of the wardrobe's guide.
struct ConfigWardrobeGuide : ConfigRowAutoParse {
    std::string imgName;
    int posX = 0;
    int posY = 0;
    /// Two integers apart by a comma.
    std::string pivot;
    FIELDS(ConfigWardrobeGuide, imgName, posX, posY, pivot)
};

class ConfigWardrobeGuideDic : public TConfigDictionary<ConfigWardrobeGuide, std::string> {};

} // namespace Zandrel
