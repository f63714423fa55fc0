#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/motion/Curve.h"

namespace Engine {

class TweenRun;

/// What the next loop does: start over, go back the way it came, or go on from where the last one ended.
enum class ELoop { Restart, Yoyo, Incremental };

/// A handle to a value that is changing over time; "Tweens.h" has the functions that start one. A tween runs by itself
/// from the next animation phase on, also on inactive nodes, and ends with its owner. Dropping the handle does not stop
/// it, and a handle that is empty or whose tween is over ignores every call.
///
///     m_rise = Tweens::MoveY(node, 0, 0.3f).Ease(EEase::OutBack).OnComplete({this, &Card::OnRisen});
///
/// The start value is read when the tween begins, after its delay, and the last step writes the exact end value. Of two
/// tweens on one value the later made wins.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : m_run(std::move(run)) {}

    // Settings, to be made before it begins

    /// Out-quad unless set; linear for a sequence, whose ease bends its whole timeline.
    Tween Ease(EEase ease, float overshoot = DefaultOvershoot) const;
    /// The curve's whole length is stretched over the tween.
    Tween Ease(Curve curve) const;
    /// Waited once, before the first loop.
    Tween Delay(float seconds) const;
    /// Inside a sequence `Forever` counts as once.
    Tween Loops(int count, ELoop kind = ELoop::Restart) const;
    /// Swaps the ends: the value jumps to the given one now, and moves to what it was.
    Tween From() const;
    /// The given value is a distance from the start.
    Tween Relative() const;
    /// Takes no notice of the time scale.
    Tween Unscaled() const;
    /// What `Tweens::Kill` and `Tweens::Complete` know it by, in place of its owner.
    Tween Target(Owner target) const;

    Tween OnStart(Action<> action) const;
    /// After each write of the value.
    Tween OnUpdate(Action<> action) const;
    /// At the end of each loop, the last one too.
    Tween OnLoop(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    // Control

    /// Neither completed nor killed. A completion callback already sees false.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// Seconds of all loops, without the delay, and how many of them have passed; 0 once it is over.
    float Duration() const;
    float Elapsed() const;
    void Pause() const;
    void Resume() const;
    /// Goes back to the start value, and plays.
    void Restart() const;
    /// Jumps to the end, with every callback on the way. An endless tween has no end and goes on.
    void Complete() const;
    /// Stops it where it is, never to call back; or completes it first.
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenRun> m_run;
};

/// Tweens and calls on one timeline. It takes over the tweens it is given; one that dies early leaves a gap.
///
///     Sequence::Start(this).Append(Tweens::Scale(node, 1.05f, 0.16f)).Join(Tweens::Fade(group, 1, 0.1f))
///         .Wait(0.5f).Call({this, &Card::Flip}).Loops(Tween::Forever);
class Sequence : public Tween {
public:
    Sequence() = default;
    /// An empty one completes in the next animation phase.
    static Sequence Start(Owner owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    /// Appends a pause, or a call. Calls are made once in each forward loop.
    Sequence Wait(float seconds) const;
    Sequence Call(Action<> action) const;
    Sequence CallAt(float time, Action<> action) const;

    /// The usual settings, still as a sequence so that they can stand anywhere in a chain.
    Sequence Ease(EEase ease) const { return Sequence(Tween::Ease(ease)); }
    Sequence Delay(float seconds) const { return Sequence(Tween::Delay(seconds)); }
    Sequence Loops(int count, ELoop kind = ELoop::Restart) const { return Sequence(Tween::Loops(count, kind)); }
    Sequence Unscaled() const { return Sequence(Tween::Unscaled()); }
    Sequence Target(Owner target) const { return Sequence(Tween::Target(std::move(target))); }
    Sequence OnUpdate(Action<> action) const { return Sequence(Tween::OnUpdate(std::move(action))); }
    Sequence OnComplete(Action<> action) const { return Sequence(Tween::OnComplete(std::move(action))); }

private:
    explicit Sequence(const Tween& tween) : Tween(tween) {}
};

} // namespace Engine
