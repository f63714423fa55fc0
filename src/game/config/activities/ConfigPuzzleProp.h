#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A piece of the puzzle that players collect.
struct ConfigPuzzleProp : ConfigRowAutoParse {
    int propId = 0;
    std::string name;
    std::string icon;
    std::string desc;
    /// A reward string, whose first entry is what a left-over piece is exchanged for.
    std::string recycle;
    FIELDS(ConfigPuzzleProp, propId, name, icon, desc, recycle)
};

class ConfigPuzzlePropList : public TConfigList<ConfigPuzzleProp> {
public:
    /// By `propId`.
    Shared<ConfigPuzzleProp> GetPuzzleById(int id) const;
};

} // namespace Zandrel
