#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A currency: the prop 1 is diamonds, 2 tickets and 3 R coins.
struct ConfigVirtualCoin : ConfigRowAutoParse {
    /// The sprite for a reward, given as prop id and count: the more, the larger the heap.
    std::string GetIcon(const List<int>& prop) const;

    int propId = 0;
    std::string name;
    std::string icon;
    /// Rising amounts apart by commas, and the sprite that serves up to each.
    std::string count;
    std::string icon2;
    FIELDS(ConfigVirtualCoin, propId, name, icon, count, icon2)
};

class ConfigVirtualCoinList : public TConfigList<ConfigVirtualCoin> {
public:
    Shared<ConfigVirtualCoin> GetPropById(int propId) const;
};

} // namespace Zandrel
