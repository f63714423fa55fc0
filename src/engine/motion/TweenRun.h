#pragma once

// What stands behind the tween handles. Only this module includes it.

#include "engine/motion/Tween.h"

namespace Engine {

/// The timing that all tweens share: delay, loops, ease and callbacks.
class TweenRun {
public:
    /// Puts the tween on the list that the loop advances.
    static Tween Launch(std::shared_ptr<TweenRun> run);
    /// The active ones, those inside sequences too, in the order made.
    static List<std::shared_ptr<TweenRun>> All();

    TweenRun(Owner owner, float seconds);
    virtual ~TweenRun() = default;

    bool IsActive() const { return !m_over && !m_owner.IsGone() && (!m_parent || m_parent->IsActive()); }
    bool IsNested() const { return m_parent; }
    bool IsEndless() const { return loops < 0 && !m_parent; }
    /// All loops, without the delay.
    double Duration() const;
    double Position() const { return m_position; }

    /// Moves to a time counted from before the delay, forward or back.
    void Seek(double position);
    /// Restores the start value, and lets the callbacks be called again.
    virtual void Rewind();
    void Complete();
    void Kill() { m_over = true; }
    virtual void SwapEnds() {}

    Owner target;
    float delay = 0;
    int loops = 1;
    ELoop loopKind = ELoop::Restart;
    EEase ease = EEase::OutQuad;
    float overshoot = DefaultOvershoot;
    Curve easeCurve;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    Action<> onStart, onUpdate, onLoop, onComplete;

protected:
    /// Once, when the delay is over.
    virtual void Begin() {}
    /// Shows the eased progress. It passes 1 in incremental loops.
    virtual void Apply(float progress) = 0;
    /// Between two loops.
    virtual void NextLoop() {}

    float m_seconds;

private:
    friend class SequenceRun;

    int LoopCount() const;
    void Show(int loop, float fraction);
    void Play(double time);

    Owner m_owner;
    /// The sequence that owns and drives this one.
    TweenRun* m_parent = nullptr;
    double m_position = 0;
    int m_loop = 0;
    bool m_begun = false;
    bool m_atEnd = false;
    bool m_over = false;
};

class SequenceRun : public TweenRun {
public:
    explicit SequenceRun(Owner owner);
    ~SequenceRun() override;

    /// With no tween and no call it only takes up time.
    void Place(float time, std::shared_ptr<TweenRun> tween, Action<> call);
    void Append(std::shared_ptr<TweenRun> tween, Action<> call, float pause);
    float LastAppendTime() const { return m_lastAppend; }
    void Rewind() override;

private:
    struct Step {
        float time;
        std::shared_ptr<TweenRun> tween;
        Action<> call;
        bool reached = false;
    };

    void Apply(float progress) override;
    void NextLoop() override;
    void RewindSteps();
    void GoForward(float time);
    void GoBack(float time);

    /// In the order of their times.
    List<Step> m_steps;
    float m_lastAppend = 0;
    float m_shown = 0;
};

} // namespace Engine
