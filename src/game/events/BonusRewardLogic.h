#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Timed bonus tasks and their rewards.
// TODO(events): idle.
class BonusRewardLogic : public Object {
public:
    /// The task that opening a new book has advanced, until the reader has shown it.
    int mLastUpdateNewBookTaskId = 0;
    void ParseInfo(const std::string& json);
    void InitResetTime();
    void StartTimer();
    void Clear();
    bool IsOpen() const;
    /// A task is done and waits to be claimed.
    bool IsHaveFinished() const;
};

} // namespace Zandrel
