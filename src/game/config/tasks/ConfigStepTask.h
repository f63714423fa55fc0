#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// What daily tasks and achievements share: a task that is done in steps, each with a target and a reward. An index
/// past the last step stands for the last. A task without steps has targets of 0 and no rewards.
struct ConfigStepTask : ConfigRowAutoParse {
    /// The task's type, then that type's parameters.
    const List<int>& GetTaskTypes() const;
    int GetMaxStep() const;
    int GetCondition(int index) const;
    int GetMaxProgress() const;
    /// Empty for a step that has none.
    virtual std::string GetReward(int index) const;
    /// Whether progress reported under that key counts for this task.
    bool Counts(int taskKey, const List<int>& parameters) const;

    /// The targets apart by commas, and the rewards apart by ";".
    std::string condition;
    std::string reward;
    FIELDS(ConfigStepTask, condition, reward)

protected:
    void ParseSteps(std::string_view taskTypes);

private:
    List<int> m_taskTypes;
    List<int> m_targets;
    List<std::string> m_rewards;
};

} // namespace Zandrel
