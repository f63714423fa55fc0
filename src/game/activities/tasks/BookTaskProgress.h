#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Which event a reading-task prompt belongs to.
enum class ETaskPromptType { SevenDayTask = 0, BonusRewards = 1, ChallengeTask = 2 };
ENUM_NAMES(ETaskPromptType, SevenDayTask, BonusRewards, ChallengeTask)

/// A task that a report advanced, as the reader's prompt shows it.
struct BookTaskProgress {
    int taskId = 0;
    ETaskPromptType type{};
    /// Already in the player's language.
    std::string taskContent;
    int progress = 0;
    int taskNeed = 0;
};

} // namespace Zandrel
