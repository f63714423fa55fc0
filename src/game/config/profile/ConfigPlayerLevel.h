#pragma once

#include <type_traits>
#include "game/config/core/ConfigTable.h"

namespace Zandrel {

struct ConfigPlayerLevel : ConfigRowAutoParse {
    int level = 0;
    /// All the experience that it takes to reach the level.
    int exp = 0;
    std::string reward;
    FIELDS(ConfigPlayerLevel, level, exp, reward)
};

class ConfigPlayerLevelList : public TConfigList<ConfigPlayerLevel> {
public:
    /// The highest level that the experience reaches, else the first row. Empty only when the table is.
    Shared<ConfigPlayerLevel> GetCurPlayerLevelConfig(int exp) const;
    /// 0 for an empty table.
    int GetCurPlayerLevel(int exp) const;
    /// Empty at the top level.
    Shared<ConfigPlayerLevel> GetNextPlayerLevelConfig(int exp) const;
};

/// A source of experience.
struct ConfigPlayerLevelExp : ConfigRowAutoParse {
    void LinkInfo() override;
    /// The numbers of `taskType`.
    const List<int>& GetTasks() const;

    /// Numbers apart by commas, the first a `LevelEnum`. The whole text names the player's counters for this source.
    std::string taskType;
    int exp = 0;
    /// The most that it gives in one counting period; -1 gives only once, and 0 sets no cap.
    int limitExp = 0;
    FIELDS(ConfigPlayerLevelExp, taskType, exp, limitExp)

private:
    List<int> m_tasks;
};

class ConfigPlayerLevelExpList : public TConfigList<ConfigPlayerLevelExp> {
public:
    Shared<ConfigPlayerLevelExp> GetPlayerLevelExpConfig(int method) const;
    /// For a `PlayerLevelUpConstant::LevelEnum`.
    template <class Method>
    requires std::is_enum_v<Method> Shared<ConfigPlayerLevelExp> GetPlayerLevelExpConfig(Method method)
    const { return GetPlayerLevelExpConfig(static_cast<int>(method)); }
};

enum class NormalFunctionId { Chat = 1, MessageBoard = 2 };

/// Something that opens at a level.
struct ConfigPlayerLevelUnlock : ConfigRowAutoParse {
    /// The `unlockType` whose ids are `NormalFunctionId`s.
    static constexpr int NormalFunction = 4;

    int unlockType = 0;
    int unlockId = 0;
    int unlockLevel = 0;
    /// A text key.
    std::string unlockName;
    FIELDS(ConfigPlayerLevelUnlock, unlockType, unlockId, unlockLevel, unlockName)
};

class ConfigPlayerLevelUnlockList : public TConfigList<ConfigPlayerLevelUnlock> {
public:
    /// At the player's level. What has no row is open.
    bool IsUnlock(int unlockType, int unlockId) const;
    bool IsNormalFuncUnlock(NormalFunctionId id) const;
    Shared<ConfigPlayerLevelUnlock> GetConfig(int unlockType, int unlockId) const;
    /// The first thing that opens at exactly this level.
    Shared<ConfigPlayerLevelUnlock> GetPlayerUnlockConfig(int playerLv) const;
};

} // namespace Zandrel
