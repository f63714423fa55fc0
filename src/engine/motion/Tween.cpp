/*
 * Turns calls on a handle into changes of the run behind it. Settings and controls go through
 * With, which locks the weak pointer, skips a run that is gone or over, and gives back a copy of
 * the handle so that calls chain. The queries lock it themselves and answer false or 0 for such a
 * run. A sequence's members pass the locked runs of the tweens they are given on to SequenceRun,
 * which keeps them as steps.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenRun.h"

namespace Engine {
namespace {

// The cast is unchecked. It relies on a Sequence being made by Start or from the handle With gives
// back.
SequenceRun& AsSequence(TweenRun& run) {
    return static_cast<SequenceRun&>(run);
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // A callback on the way may drop the handle that this was called through.
    const Tween self = *this;
    // The lock keeps the run alive until the change is done, even if a callback takes it off the
    // list.
    if (const auto run = m_run.lock(); run && run->IsActive()) change(*run);
    return self;
}

Tween Tween::Ease(EEase ease, float overshoot) const {
    return With([&](TweenRun& run) {
        run.ease = ease;
        run.overshoot = overshoot;
    });
}

Tween Tween::Loops(int count, ELoop kind) const {
    return With([&](TweenRun& run) {
        run.loops = count;
        run.loopKind = kind;
    });
}

Tween Tween::Ease(Curve curve) const {
    // A curve that is not empty outranks the EEase in TweenRun::Show, whichever was set last.
    return With([&](TweenRun& run) { run.easeCurve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    // NaN fails the comparison too and becomes 0.
    return With([&](TweenRun& run) { run.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::From() const {
    // ValueRun begins at once here, so Relative has to come earlier in the chain to count. Runs
    // that do not override SwapEnds ignore this.
    return With([&](TweenRun& run) { run.SwapEnds(); });
}

Tween Tween::Relative() const {
    return With([&](TweenRun& run) { run.relative = true; });
}

Tween Tween::Unscaled() const {
    return With([&](TweenRun& run) { run.unscaled = true; });
}

Tween Tween::Target(Owner target) const {
    return With([&](TweenRun& run) { run.target = std::move(target); });
}

Tween Tween::OnStart(Action<> action) const {
    return With([&](TweenRun& run) { run.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action<> action) const {
    return With([&](TweenRun& run) { run.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action<> action) const {
    return With([&](TweenRun& run) { run.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action<> action) const {
    return With([&](TweenRun& run) { run.onComplete = std::move(action); });
}

void Tween::Pause() const {
    With([&](TweenRun& run) { run.paused = true; });
}

void Tween::Resume() const {
    With([&](TweenRun& run) { run.paused = false; });
}

void Tween::Restart() const {
    With([&](TweenRun& run) {
        // Rewind leaves the run begun: OnStart is not called again and the start value is not read
        // anew.
        run.Rewind();
        run.paused = false;
    });
}

void Tween::Complete() const {
    With([&](TweenRun& run) { run.Complete(); });
}

void Tween::Kill(bool complete) const {
    With([&](TweenRun& run) {
        // An endless run ignores Complete, so Kill has to follow in any case.
        if (complete) run.Complete();
        run.Kill();
    });
}

bool Tween::IsActive() const {
    const auto run = m_run.lock();
    return run && run->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_run.lock()->paused;
}

float Tween::Duration() const {
    // An endless run gives its length times the largest int, not infinity.
    return IsActive() ? static_cast<float>(m_run.lock()->Duration()) : 0;
}

float Tween::Elapsed() const {
    if (!IsActive()) return 0;
    const auto run = m_run.lock();
    // The position counts the delay. With a delay of 0.5 and two loops of 1 second, position 1.7
    // gives 1.2, and 0.3 gives 0.
    return static_cast<float>(std::clamp(run->Position() - run->delay, 0.0, run->Duration()));
}

Sequence Sequence::Start(Owner owner) {
    return Sequence(TweenRun::Launch(std::make_shared<SequenceRun>(std::move(owner))));
}

Sequence Sequence::Append(Tween tween) const {
    // A handle whose run is gone locks to null and leaves an empty step.
    return Sequence(With([&](TweenRun& run) { AsSequence(run).Append(tween.m_run.lock(), {}, 0); }));
}

Sequence Sequence::Join(Tween tween) const {
    // After an Append of 0.3 seconds and a Wait of 0.5, the joined tween starts at 0.3, together
    // with the pause.
    return Sequence(
        With([&](TweenRun& run) { AsSequence(run).Place(AsSequence(run).LastAppendTime(), tween.m_run.lock(), {}); }));
}

Sequence Sequence::Insert(float time, Tween tween) const {
    return Sequence(With([&](TweenRun& run) { AsSequence(run).Place(time, tween.m_run.lock(), {}); }));
}

Sequence Sequence::Wait(float seconds) const {
    return Sequence(With([&](TweenRun& run) { AsSequence(run).Append(nullptr, {}, seconds); }));
}

Sequence Sequence::Call(Action<> action) const {
    return Sequence(With([&](TweenRun& run) { AsSequence(run).Append(nullptr, std::move(action), 0); }));
}

Sequence Sequence::CallAt(float time, Action<> action) const {
    return Sequence(With([&](TweenRun& run) { AsSequence(run).Place(time, nullptr, std::move(action)); }));
}

} // namespace Engine
