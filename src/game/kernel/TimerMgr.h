#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// A key holds at most one one-shot and one repeating timer.
enum class TimerKey {
    BonusRewardMain,
    BonusRewardDelay,
    BonusRewardRepeating,
    ExclusiveGiftMain,
    ExclusiveGiftDelay,
    ExclusiveGiftRepeating,
    VaroAdsBack,
};

class TimerSingle {
public:
    TimerSingle(float duration, Action<> callback, bool isDestroy);

    /// Fires if it is due and has not fired yet.
    void Run();
    float GetLeftTime() const;
    /// Lower comes first.
    float GetPriority() const;
    /// True once it has fired, if it is to leave the run list then.
    bool IsDestroy() const;

private:
    Action<> mCallAction;
    bool mIsActive = true;
    bool mIsDestroy;
    float mDuration;
    float mStartTime;
};

class TimerRepeating {
public:
    TimerRepeating(float delayTime, float intervalTime, Action<> callback);

    /// Counts the time towards the delay or, once that is over, the interval. Calls back at most once.
    void Run(float elapsed);

private:
    Action<> mCallAction;
    float mDelayTime;
    float mCurDelayTime = 0;
    float mIntervalTime;
    float mCurInterval = 0;
};

/// Coarse timers in unscaled time, for countdowns. Adding under a key in use changes nothing and gives the timer that
/// is there, and a one-shot timer keeps its key even after it has fired: remove a key before adding it.
/// For the main thread.
class TimerMgr : public SingletonObject<TimerMgr> {
public:
    Shared<TimerSingle> AddSingleTimer(TimerKey key, float duration, Action<> callback, bool isDestroy = true);
    /// Advances about once a second. Without a delay it also calls back at once.
    Shared<TimerRepeating> AddRepeatingTimer(TimerKey key, float delayTime, float intervalTime, Action<> callback);
    void RemoveTimer(TimerKey key);
    /// Stops every timer. The keys of one-shot timers stay taken.
    void Clear();

private:
    void OnFrame() override;
    void TickSingle();
    void TickRepeating();

    /// The next to fire comes first.
    List<Shared<TimerSingle>> mSingleTimers;
    Dict<TimerKey, Shared<TimerSingle>> mSingleTimersDic;
    Dict<TimerKey, Shared<TimerRepeating>> mRepeatingTimer;
    /// Time gathered towards the next repeating pass.
    float curTime = 0;
};

} // namespace Zandrel
