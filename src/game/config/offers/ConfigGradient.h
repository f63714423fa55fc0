#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A step in a chain of free and paid gifts. Its `id` stays below 10000.
struct ConfigGradient : ConfigRowAutoParse {
    /// The diamonds of a paid step are scaled by the reward index that the player has at the first call.
    const std::string& GetRewards();

    int group = 0;
    /// The step before; 0 for the first of its group.
    int topLink = 0;
    int showType = 0;
    std::string rewards;
    int boxId = 0;
    /// A pay id; 0 for a free step.
    int payItem = 0;
    /// The hours that the offer lasts, in its first step.
    int limitTime = 0;
    int playerLevel = 0;
    /// Set from the step that links to this one.
    int nextId = 0;
    FIELDS(ConfigGradient, group, topLink, showType, rewards, boxId, payItem, limitTime, playerLevel, nextId)

private:
    bool checkRewards = false;
};

class ConfigGradientList : public TConfigList<ConfigGradient> {
public:
    Shared<ConfigGradient> GetConfigGradient(int id) const;

    /// Each group's steps, the first one first. A step that does not fit into its chain is logged and left out.
    Dict<int, List<int>> groupIds;

private:
    void OnLoaded() override;
    bool AddToChain(const ConfigGradient& step);
};

/// The box that comes with a step.
struct ConfigGradientBox : ConfigRowAutoParse {
    /// The range of the random part, "10-60"; empty unless `randomNum` has two numbers.
    std::string GetRandomNum() const;

    int boxId = 0;
    std::string icon;
    /// A prop id.
    int randomItem = 0;
    /// The lowest amount, and how many steps of ten lie above it.
    std::string randomNum;
    /// The fixed part, a reward string.
    std::string item;
    FIELDS(ConfigGradientBox, boxId, icon, randomItem, randomNum, item)
};

class ConfigGradientBoxList : public TConfigList<ConfigGradientBox> {
public:
    Shared<ConfigGradientBox> Find(int boxId) const;
};

} // namespace Zandrel
