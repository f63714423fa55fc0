/*
 * Keeps the list of runs and moves each one on in the animation phase. Seek stores the position,
 * Play works out the loop and makes the callbacks, Show applies the ease, and the virtual Apply
 * writes the result. A sequence is itself such a run: its Apply seeks its steps, so the list
 * passes over nested runs and their parent drives them. A run that is over only carries a flag
 * until the end of the next pass, when the list drops it.
 */
#include "engine/motion/TweenRun.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

/// Twelve frames of a sixtieth must make up a fifth of a second, however they round.
constexpr float Slack = 1e-5f;
/// A very short loop does not call back more often than this in one step.
constexpr int MaxLoopsPerStep = 100;

// Shares ownership of the runs; the handles given out are weak.
List<std::shared_ptr<TweenRun>> s_runs;

void AdvanceAll() {
    // What the callbacks start waits for the next frame.
    for (int i = 0, count = s_runs.Count(); i < count && s_runs.HasIndex(i); ++i) {
        // The copy keeps the run alive, and the reference valid, while callbacks add to the list
        // or empty it.
        const std::shared_ptr<TweenRun> run = s_runs[i];
        if (run->IsNested() || run->paused) continue;
        run->Seek(run->Position() + (run->unscaled ? Time::UnscaledDelta() : Time::Delta()));
    }
    // Waits until after the loop, since removing during it would shift the indices.
    s_runs.RemoveIf([](const auto& run) { return !run->IsActive(); });
}

void KillAll() {
    for (const auto& run : std::exchange(s_runs, {})) run->Kill();
}

// Initialising this constant is what joins the two functions to the loop; its value is not read.
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Animate, AdvanceAll) && Loop::Join(EPhase::Reset, KillAll);

} // namespace

Tween TweenRun::Launch(std::shared_ptr<TweenRun> run) {
    s_runs.push_back(run);
    return Tween(run);
}

List<std::shared_ptr<TweenRun>> TweenRun::All() {
    // The caller gets a list of its own and can start or kill tweens while walking it.
    return s_runs.Filter([](const auto& run) { return run->IsActive(); });
}

TweenRun::TweenRun(Owner owner, float seconds) : target(owner), m_seconds(seconds > 0 ? seconds : 0), m_owner(owner) {}

int TweenRun::LoopCount() const {
    // A count of 0 plays once, and so does a negative one inside a sequence.
    return IsEndless() ? std::numeric_limits<int>::max() : std::max(loops, 1);
}

double TweenRun::Duration() const {
    return static_cast<double>(m_seconds) * LoopCount();
}

void TweenRun::Seek(double position) {
    if (!IsActive()) return;
    m_position = position;
    if (!m_begun && position + Slack < delay) return;
    if (!Guarded([&] { Play(std::max(position - delay, 0.0)); })) Kill();
}

void TweenRun::Play(double time) {
    // Marked before onStart, so that a callback that seeks this run cannot begin it twice. Begin
    // comes after, and so reads a start value that onStart may have set.
    if (!std::exchange(m_begun, true)) {
        onStart();
        if (!IsActive()) return;
        Begin();
    }
    const bool atEnd = time + Slack >= Duration();
    // A sequence goes on seeking a step that has ended; without this its completion callback would
    // repeat.
    if (atEnd && m_atEnd) return;

    // Loops of 0.5 seconds at time 1.2 give loop 2 and a fraction of 0.4. A length of 0 is at its
    // end from the outset, so nothing is divided by it.
    const int loop = atEnd ? LoopCount() - 1 : std::min(Numbers::Floor(time / m_seconds), LoopCount() - 1);
    // Ends each loop skipped since the last step. The clamp also brings m_loop down after a seek
    // backwards.
    for (m_loop = std::clamp(m_loop, loop - MaxLoopsPerStep, loop); m_loop < loop;) {
        Show(m_loop++, 1);
        if (IsActive()) onLoop();
        if (!IsActive()) return;
        NextLoop();
    }
    Show(loop, atEnd ? 1 : static_cast<float>(time / m_seconds - loop));
    if (IsActive()) onUpdate();
    // A callback may have killed, completed or restarted this tween.
    m_atEnd = atEnd && m_position - delay + Slack >= Duration();
    if (m_atEnd && IsActive()) onLoop();
    if (!m_atEnd || !IsActive()) return;
    // A nested run stays active, as its sequence may rewind it and play it again.
    m_over = !m_parent;
    onComplete();
}

void TweenRun::Show(int loop, float fraction) {
    // Turned round before the ease, so that the way back retraces the same values.
    if (loopKind == ELoop::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float progress =
        easeCurve.IsEmpty() ? Eased(ease, fraction, overshoot) : easeCurve.Evaluate(fraction * easeCurve.Length());
    Apply(loopKind == ELoop::Incremental ? progress + loop : progress);
}

void TweenRun::Rewind() {
    // Before Begin there is no start value to restore.
    if (m_begun && IsActive() && !Guarded([&] { Apply(0); })) Kill();
    m_position = 0;
    m_loop = 0;
    m_atEnd = false;
}

void TweenRun::Complete() {
    if (IsEndless()) return;
    Seek(delay + Duration());
    // Otherwise the sequence's next step would seek it back to an earlier time.
    if (m_parent) Kill();
}

SequenceRun::SequenceRun(Owner owner) : TweenRun(std::move(owner), 0) {
    ease = EEase::Linear;
}

SequenceRun::~SequenceRun() {
    for (const Step& step : m_steps) {
        if (!step.tween) continue;
        // The list may keep a step's run alive after the sequence. Killed, it does not go on
        // alone, and the cleared parent does not dangle.
        step.tween->Kill();
        step.tween->m_parent = nullptr;
    }
}

void SequenceRun::Place(float time, std::shared_ptr<TweenRun> tween, Action<> call) {
    if (m_begun) throw Error("A sequence cannot be added to once it has begun");
    time = std::max(time, 0.f);
    float end = time;
    if (tween) {
        // Walks outwards, so a sequence that holds this one at any depth is refused too.
        for (const TweenRun* outer = this; outer; outer = outer->m_parent)
            if (outer == tween.get()) throw Error("A sequence cannot hold itself");
        if (tween->m_parent) throw Error("A tween can be in one sequence only");
        // Set before Duration is read: nested, an endless tween of 0.5 seconds counts as one loop
        // and adds 0.5.
        tween->m_parent = this;
        // Read once, so delay and loops have to be set before the tween is handed over.
        end += tween->delay + static_cast<float>(tween->Duration());
    }
    m_seconds = std::max(m_seconds, end);
    // The upper bound puts a step behind those of the same time, so they run in the order they
    // were added.
    m_steps.insert(std::ranges::upper_bound(m_steps, time, {}, &Step::time), {time, std::move(tween), std::move(call)});
}

void SequenceRun::Append(std::shared_ptr<TweenRun> tween, Action<> call, float pause) {
    m_lastAppend = m_seconds;
    Place(m_seconds + std::max(pause, 0.f), std::move(tween), std::move(call));
}

void SequenceRun::Apply(float progress) {
    // Progress 2.5 becomes 0.5, while a whole 2 becomes 1, the end of a loop.
    if (loopKind == ELoop::Incremental && progress > 1) progress -= std::ceil(progress) - 1;
    const float time = Clamp01(progress) * m_seconds;
    if (time >= std::exchange(m_shown, time))
        GoForward(time);
    else
        GoBack(time);
}

void SequenceRun::GoForward(float time) {
    for (Step& step : m_steps) {
        // A changed m_shown means that a callback has rewound or moved the sequence, and this walk
        // is out of date.
        if (step.time > time + Slack || m_shown != time || !IsActive()) return;
        const bool first = !std::exchange(step.reached, true);
        // The sum of the steps' lengths is rounded, so the sequence's end has to stand for each one's.
        if (step.tween) step.tween->Seek(time >= m_seconds ? time + 1 : time - step.time);
        if (first) step.call();
    }
}

void SequenceRun::GoBack(float time) {
    // Last step first, so that where several steps write one value the earliest has the last word.
    // Calls are not made on the way back.
    for (auto step = m_steps.rbegin(); step != m_steps.rend() && IsActive(); ++step)
        if (step->tween && step->tween->Position() > 0) step->tween->Seek(std::max(time - step->time, 0.f));
}

void SequenceRun::NextLoop() {
    // After a yoyo's forward loop the steps must stay as they are, to be walked back. At 0 they
    // are reset, so that calls are made again.
    if (loopKind != ELoop::Yoyo || m_shown == 0) RewindSteps();
}

void SequenceRun::Rewind() {
    RewindSteps();
    m_position = 0;
    m_loop = 0;
    m_atEnd = false;
}

void SequenceRun::RewindSteps() {
    // Steps not yet reached have changed nothing and are left alone.
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
        if (std::exchange(step->reached, false) && step->tween) step->tween->Rewind();
    m_shown = 0;
}

} // namespace Engine
