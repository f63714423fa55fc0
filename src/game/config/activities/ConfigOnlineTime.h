#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A reward for time spent in the game.
struct ConfigOnlineTime : ConfigRowAutoParse {
    /// In minutes.
    int condition = 0;
    std::string reward;
    FIELDS(ConfigOnlineTime, condition, reward)
};

class ConfigOnlineTimeList : public TConfigList<ConfigOnlineTime> {
public:
    Shared<ConfigOnlineTime> GetConfig(int id) const;
};

} // namespace Zandrel
