#pragma once

#include "game/config/tasks/ConfigStepTask.h"

namespace Zandrel {

struct ConfigAchievementNew : ConfigStepTask {
    void Parse(const CSV& csv, int line) override;
    /// Here a reward written as "0" is none.
    std::string GetReward(int index) const override;
    /// A text key.
    std::string GetName() const;
    /// Which of its pictures shows at a step: that of the last threshold reached, or with `needUnlock` passed.
    int GetIconStep(int step, bool needUnlock) const;
    std::string GetIconPath(int step, bool needUnlock) const;

    int achievementId = 0;
    std::string achievementType;
    std::string icon;
    /// The steps at which the picture changes, apart by commas.
    std::string iconStep;
    FIELDS(ConfigAchievementNew, achievementId, achievementType, icon, iconStep)

private:
    List<int> m_iconThresholds;
};

class ConfigAchievementNewList : public TConfigList<ConfigAchievementNew> {
public:
    Shared<ConfigAchievementNew> GetAchievment(int achievementId) const;
    /// Those for which the reported progress counts.
    List<Shared<ConfigAchievementNew>> GetAchievementList(int taskKey, const List<int>& parameters) const;

private:
    void OnLoaded() override;

    Dict<int, Shared<ConfigAchievementNew>> m_byAchievementId;
};

} // namespace Zandrel
