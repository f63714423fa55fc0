#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Achievements, their progress and their rewards.
// TODO(profile): idle.
class AchievementLogic : public Object {
public:
    void ParseInfo(const std::string& json);
    /// A task report, for the achievements that count its key.
    // TODO(profile): counts nothing yet.
    void UpdateProgress(int taskKey, int num, const List<int>& parameters);
    /// An achievement waits to be claimed.
    // TODO(profile): none yet.
    bool HasFinished() const { return false; }
};

} // namespace Zandrel
