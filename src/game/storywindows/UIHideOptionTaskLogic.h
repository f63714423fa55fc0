#pragma once

#include "game/kernel/Prelude.h"
#include "game/storywindows/DataChoiceTaskCenter.h"

namespace Zandrel {

/// The tasks that unlock a book's hidden options, one centre for each book that has them. A new login replaces the
/// whole logic, so nobody keeps a centre beyond the call that got it.
class UIHideOptionTaskLogic : public Object {
public:
    /// Built on first use from the book and its reading record; empty for a story with neither a task list nor an
    /// unlock record. A record that arrived after the centre was built is merged in here.
    Shared<DataChoiceTaskCenter> GetTaskInfoByBigId(int bigBookId);
    /// Flies the reward of a hidden option up from `pos`, and credits it.
    void ShowHideOptionReward(const std::string& awardStr, int propTime);
    /// A choice reply unlocked this task.
    void AddProgress(int bigBookId, int taskId);

    /// Where the player last chose an option, in the world.
    Vec3 pos;
    Dict<int, Shared<DataChoiceTaskCenter>> dataChoiceTaskCenter;
};

} // namespace Zandrel
