/*
 * Runs callbacks from the frame loop, one-shot and repeating timers each on a coarse beat of their
 * own. One-shot timers sit in a list sorted by time left, of which a tick looks only at the front,
 * and in a dictionary that reserves their keys. Repeating timers live in a dictionary alone and
 * are fed the gathered time about once a second.
 */
#include "game/kernel/TimerMgr.h"

namespace Zandrel {
namespace {

constexpr int FramesPerSingleTick = 5;
constexpr float SecondsPerRepeatingPass = 1;
constexpr auto KeyInUse = "相同Key的定时器已存在";

} // namespace

TimerSingle::TimerSingle(float duration, Action<> callback, bool isDestroy)
    : mCallAction(std::move(callback)), mIsDestroy(isDestroy), mDuration(duration), mStartTime(Time::UnscaledNow()) {}

void TimerSingle::Run() {
    if (!mIsActive || GetLeftTime() > 0) return;
    // Marked as fired before the call, so a callback that leads back here cannot fire it twice.
    mIsActive = false;
    mCallAction();
}

float TimerSingle::GetLeftTime() const {
    return mDuration - (Time::UnscaledNow() - mStartTime);
}

float TimerSingle::GetPriority() const {
    return GetLeftTime();
}

bool TimerSingle::IsDestroy() const {
    return !mIsActive && mIsDestroy;
}

TimerRepeating::TimerRepeating(float delayTime, float intervalTime, Action<> callback)
    : mCallAction(std::move(callback)), mDelayTime(delayTime), mIntervalTime(intervalTime) {}

void TimerRepeating::Run(float elapsed) {
    if (mCurDelayTime < mDelayTime) {
        // The pass that completes the delay adds nothing to the interval: with a delay of 2, an
        // interval of 3 and passes of 1 second, the first call comes on the fifth pass.
        mCurDelayTime += elapsed;
        return;
    }
    mCurInterval += elapsed;
    if (mCurInterval < mIntervalTime) return;
    mCallAction();
    mCurInterval -= mIntervalTime;
}

Shared<TimerSingle> TimerMgr::AddSingleTimer(TimerKey key, float duration, Action<> callback, bool isDestroy) {
    if (auto existing = mSingleTimersDic.Get(key)) {
        Log::Warning(KeyInUse);
        return existing;
    }
    auto timer = MakeShared<TimerSingle>(duration, std::move(callback), isDestroy);
    mSingleTimers.push_back(timer);
    // All timers lose time at the same rate, so the order holds between insertions.
    mSingleTimers.Sort([](const auto& a, const auto& b) { return a->GetPriority() < b->GetPriority(); });
    return mSingleTimersDic.Add(key, timer);
}

Shared<TimerRepeating> TimerMgr::AddRepeatingTimer(TimerKey key, float delayTime, float intervalTime,
                                                   Action<> callback) {
    if (auto existing = mRepeatingTimer.Get(key)) {
        Log::Warning(KeyInUse);
        return existing;
    }
    // Must come before the next statement, which moves the callback into the timer.
    if (delayTime == 0) callback();
    return mRepeatingTimer.Set(key, MakeShared<TimerRepeating>(delayTime, intervalTime, std::move(callback)));
}

void TimerMgr::RemoveTimer(TimerKey key) {
    // The list entry is found through the dictionary, so the key goes after it.
    mSingleTimers.Remove(mSingleTimersDic.Get(key));
    mSingleTimersDic.Remove(key);
    mRepeatingTimer.Remove(key);
}

void TimerMgr::Clear() {
    mRepeatingTimer.clear();
    mSingleTimers.clear();
}

void TimerMgr::OnFrame() {
    TickSingle();
    TickRepeating();
}

void TimerMgr::TickSingle() {
    // At most one timer fires per check, so two that fall due together fire five frames apart.
    if (Time::FrameCount() % FramesPerSingleTick != 0 || mSingleTimers.empty()) return;
    // The callback may remove this timer, or put another in front of it.
    const Shared<TimerSingle> first = mSingleTimers.front();
    first->Run();
    // Looks at the front afresh, as the callback may have changed the list. A fired timer that is
    // not in front waits here until it is.
    if (!mSingleTimers.empty() && mSingleTimers.front()->IsDestroy()) mSingleTimers.RemoveAt(0);
}

void TimerMgr::TickRepeating() {
    curTime += Time::UnscaledDelta();
    if (curTime < SecondsPerRepeatingPass) return;
    // Walks a copy, so callbacks may add and remove timers. The lookup skips a timer that was
    // removed or replaced earlier in the pass.
    for (const auto& [key, timer] : Dict(mRepeatingTimer))
        if (mRepeatingTimer.Get(key) == timer) timer->Run(curTime);
    curTime -= SecondsPerRepeatingPass;
}

} // namespace Zandrel
