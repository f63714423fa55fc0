#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Achievements, their progress and their rewards.
// TODO(profile): idle.
class AchievementLogic : public Object {
public:
    void ParseInfo(const std::string& json);
    /// An achievement waits to be claimed.
    // TODO(profile): none yet.
    bool HasFinished() const { return false; }
};

} // namespace Zandrel
