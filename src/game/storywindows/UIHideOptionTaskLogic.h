#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class HideOptionTaskInfo;

/// The tasks that unlock a book's hidden options.
// TODO(storywindows): idle.
class UIHideOptionTaskLogic : public Object {
public:
    /// Empty for a story without such tasks.
    Shared<HideOptionTaskInfo> GetTaskInfoByBigId(int bigBookId);
    void ShowHideOptionReward(const std::string& awardStr, int propTime);
    void AddProgress(int bigBookId, int progress);
};

} // namespace Zandrel
