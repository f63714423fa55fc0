#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Counts the seconds played that the service has not acknowledged yet, in the engine's fixed step, so that a paused
/// game counts nothing. Each counted second goes into the player's own setting at once, and so survives a restart.
class TimeManager : public SingletonObject<TimeManager> {
public:
    /// Reads the count back from the player's setting, at sign-in. Seconds reported in a claim whose answer never
    /// came are left out: the service may have taken them, and its count, which the sign-in brings, is the base.
    void Init();
    /// The count goes to the service in a claim: kept apart until its answer comes.
    void MarkReported(int seconds);
    /// The service has answered the claim, taking the reported seconds or not.
    void ClearReported();
    /// Adds `second` seconds and stores the count.
    void ChangeOnlineTime(int second);
    /// The service has taken the count: it starts again at 0.
    void ResetOnLineTime();
    /// One fixed step of `seconds` of game time; a whole second gathered is counted, and the rest above it dropped.
    void Count(float seconds);

    /// Seconds online that the service has not been told of.
    int onlineTime = 0;
    /// Game time gathered toward the next whole second.
    float time = 0;

private:
    void OnFixedStep() override;
};

} // namespace Zandrel
