#pragma once

#include "game/config/tasks/ConfigStepTask.h"

namespace Zandrel {

struct ConfigDailyTask : ConfigStepTask {
    void Parse(const CSV& csv, int line) override;

    int taskId = 0;
    std::string taskType;
    /// Where its button leads, or "0".
    std::string jump;
    /// 1 offers a video with the reward.
    int video = 0;
    /// A picture in "lobby/common/ui_image/task_icon/".
    std::string taskIcon;
    FIELDS(ConfigDailyTask, taskId, taskType, jump, video, taskIcon)
};

class ConfigDailyTaskList : public TConfigList<ConfigDailyTask> {
public:
    Shared<ConfigDailyTask> GetDailyTask(int taskId) const;
    /// Those for which the reported progress counts.
    List<Shared<ConfigDailyTask>> GetDailyTaskList(int taskKey, const List<int>& parameters) const;

private:
    void OnLoaded() override;

    Dict<int, Shared<ConfigDailyTask>> m_byTaskId;
};

} // namespace Zandrel
