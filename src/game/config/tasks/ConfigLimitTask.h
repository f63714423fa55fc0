#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A task that progress of one type starts, and progress of another must finish in time.
struct ConfigLimitTask : ConfigRowAutoParse {
    /// The first number of `triggerCondition`; 0 without one.
    int GetTriggerType() const;

    std::string taskName;
    /// A text key, less its ending "_singular" or "_plural" (and Russian's "_plural_few").
    std::string taskDesc;
    std::string triggerCondition;
    int triggerNumber = 0;
    int finishCondition = 0;
    int finishNumber = 0;
    std::string reward;
    /// In hours.
    int limitTime = 0;
    FIELDS(ConfigLimitTask, taskName, taskDesc, triggerCondition, triggerNumber, finishCondition, finishNumber, reward,
           limitTime)
};

class ConfigLimitTaskList : public TConfigList<ConfigLimitTask> {
public:
    /// The first task that this type finishes.
    Shared<ConfigLimitTask> GetLimitTaskConfigByTaskType(int taskType) const;
    List<Shared<ConfigLimitTask>> GetLimitTaskConfigsByTriggerType(int triggerType) const;
};

} // namespace Zandrel
