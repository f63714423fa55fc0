#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Introduces the wardrobe once: a reward item, then the guide's pages. Reading brings the reward after a number of
/// switch-module commands; the lobby's start brings whatever step is due. Progress is kept per user; the service's
/// user information says when the guide was finished on any device.
class WardrobeGuideLogic : public Object {
public:
    /// Settings per user: 0 nothing shown, 1 the reward shown and the pages due, 2 the pages read to the end.
    static constexpr const char* ProgressKey = "wardrobeGuideProgress";
    static constexpr const char* RoleCountKey = "wardrobeGuideRoleCount";
    enum EProgress { NotStarted = 0, RewardShown = 1, Finished = 2 };

    /// Counts a switch-module command while the guide has not started; the trigger count brings the reward.
    void RoleTrack();
    /// The lobby's start step: the step that is due, then `done`.
    void CheckGuide(Action<> done);
    /// Shows the reward item, when one is set, and then calls back; else calls back at once.
    void ShowReward(Action<> callback);
    /// After the guide's last page: finished here and on the service.
    void FinishedGuide();
    int GetRoleCount() const;
    int GetTriggerCount() const;

    int mWardrobeGuideFinished = 0;

private:
    void ShowGuide(Action<> done);
};

} // namespace Zandrel
