/*
 * Tells which level an amount of experience reaches, which row describes a source of experience,
 * and whether a feature is open at the player's level. The answers come from walking the loaded
 * rows at each call; only the numbers of `taskType` are split beforehand, in LinkInfo.
 */
#include "game/config/profile/ConfigPlayerLevel.h"

#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

Shared<ConfigPlayerLevel> ConfigPlayerLevelList::GetCurPlayerLevelConfig(int exp) const {
    if (values().empty()) return nullptr;
    Shared<ConfigPlayerLevel> reached = values().front();
    // The walk starts from the first row even when that is not reached, so it has to hold the
    // lowest level. With levels 1, 2 and 3 at 0, 100 and 250, an exp of 120 gives level 2.
    for (const auto& row : values())
        if (row->exp <= exp && row->level >= reached->level) reached = row;
    return reached;
}

int ConfigPlayerLevelList::GetCurPlayerLevel(int exp) const {
    const auto row = GetCurPlayerLevelConfig(exp);
    return row ? row->level : 0;
}

Shared<ConfigPlayerLevel> ConfigPlayerLevelList::GetNextPlayerLevelConfig(int exp) const {
    // Takes the first match in table order, so it is the next level only if exp rises from row to
    // row.
    return FindFirst([exp](const auto& row) { return row.exp > exp; });
}

void ConfigPlayerLevelExp::LinkInfo() {
    m_tasks = UtilString::SplitToInt(taskType, ',');
}

const List<int>& ConfigPlayerLevelExp::GetTasks() const {
    return m_tasks;
}

Shared<ConfigPlayerLevelExp> ConfigPlayerLevelExpList::GetPlayerLevelExpConfig(int method) const {
    // Only the first number is compared, and nothing is found before LinkInfo has filled the
    // tasks.
    return FindFirst([method](const auto& row) { return !row.GetTasks().empty() && row.GetTasks().front() == method; });
}

bool ConfigPlayerLevelUnlockList::IsUnlock(int unlockType, int unlockId) const {
    const auto gate = GetConfig(unlockType, unlockId);
    return !gate || FeatureCalls::Get().playerLevel() >= gate->unlockLevel;
}

bool ConfigPlayerLevelUnlockList::IsNormalFuncUnlock(NormalFunctionId id) const {
    return IsUnlock(ConfigPlayerLevelUnlock::NormalFunction, static_cast<int>(id));
}

Shared<ConfigPlayerLevelUnlock> ConfigPlayerLevelUnlockList::GetConfig(int unlockType, int unlockId) const {
    return FindFirst([=](const auto& row) { return row.unlockType == unlockType && row.unlockId == unlockId; });
}

Shared<ConfigPlayerLevelUnlock> ConfigPlayerLevelUnlockList::GetPlayerUnlockConfig(int playerLv) const {
    return FindBy(&ConfigPlayerLevelUnlock::unlockLevel, playerLv);
}

} // namespace Zandrel
