/*
 * Turns achievement rows into steps, rewards and icon thresholds, and indexes them by achievement
 * id once the table is loaded.
 */
#include "game/config/tasks/ConfigAchievementNew.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

void ConfigAchievementNew::Parse(const CSV& csv, int line) {
    ConfigStepTask::Parse(csv, line);
    // The columns must be read first, since this and the next line split their text.
    ParseSteps(achievementType);
    m_iconThresholds = UtilString::SplitToInt(iconStep, ',');
}

std::string ConfigAchievementNew::GetReward(int index) const {
    const std::string entry = ConfigStepTask::GetReward(index);
    return entry == "0" ? "" : entry;
}

std::string ConfigAchievementNew::GetName() const {
    return Concat("^text_achievement_name", achievementId);
}

// Searches from the highest threshold down. With thresholds 0, 10 and 50, step 10 gives 1, but 0
// with needUnlock, which needs step 11. The first threshold is never compared: 0 is the answer
// when no later one fits or the list is empty.
int ConfigAchievementNew::GetIconStep(int step, bool needUnlock) const {
    for (int i = m_iconThresholds.Count() - 1; i > 0; --i)
        if (needUnlock ? m_iconThresholds[i] < step : m_iconThresholds[i] <= step) return i;
    return 0;
}

// An icon "a" at icon step 2 ends the path in "a02".
std::string ConfigAchievementNew::GetIconPath(int step, bool needUnlock) const {
    return Format("lobby/common/ui_image/achievement_new_icon/{0}0{1}", icon, GetIconStep(step, needUnlock));
}

Shared<ConfigAchievementNew> ConfigAchievementNewList::GetAchievment(int achievementId) const {
    return m_byAchievementId.Get(achievementId);
}

List<Shared<ConfigAchievementNew>> ConfigAchievementNewList::GetAchievementList(int taskKey,
                                                                                const List<int>& parameters) const {
    return FindAll([&](const auto& row) { return row.Counts(taskKey, parameters); });
}

void ConfigAchievementNewList::OnLoaded() {
    m_byAchievementId = IndexBy(&ConfigAchievementNew::achievementId, "achievement_new");
}

} // namespace Zandrel
