#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct SevenDaySignIn;

/// The task centre and its daily tasks.
// TODO(activities): idle.
class TaskCenterLogic : public Object {
public:
    void ParseSigninInfo(const Shared<SevenDaySignIn>& info);
    void ParseTaskInfo(const std::string& json);
    /// A task of the centre has a reward to claim.
    // TODO(activities): none yet.
    bool HasClaimableRewards() const { return false; }
};

} // namespace Zandrel
