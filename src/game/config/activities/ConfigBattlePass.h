#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A level of the pass; its `id` is the level.
struct ConfigBattlePass : ConfigRowAutoParse {
    int exp = 0;
    /// For everyone, and for those who bought the upgrade.
    std::string reward;
    std::string exReward;
    /// All the experience that it takes to reach the level.
    int totalExp = 0;
    FIELDS(ConfigBattlePass, exp, reward, exReward, totalExp)
};

class ConfigBattlePassList : public TConfigList<ConfigBattlePass> {};

} // namespace Zandrel
