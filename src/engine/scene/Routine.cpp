/*
 * Runs coroutines across frames. Starting one puts a run in a shared list and takes it to its
 * first wait; from then on ResumeRoutines polls the list and resumes those that are due. A
 * co_await reaches the run through await_transform, which notes what to wait for or enters an
 * inner routine. Stopped runs stay listed until a polling pass ends.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Tree.h"

namespace Engine {
namespace {

/// Sums of frame times fall a hair short of the round figures that are waited for.
constexpr double Slack = 1e-5;

double ReadClock(TimeWait::EClock clock) {
    return clock == TimeWait::EClock::Real ? Time::Real() : Time::PreciseNow();
}

} // namespace

/// A started routine with the inner ones it is waiting for, and what the innermost waits on.
struct RoutineRun {
    RoutineRun(const Component& owner, Routine routine) : owner(&owner), root(std::move(routine)) { Enter(*root); }

    // Takes no ownership: the run owns the root, and an inner routine belongs to the code that
    // awaits it. Setting goOn makes Resume start the inner one without waiting for a frame.
    void Enter(Routine& routine) {
        if (!routine.m_frame || routine.m_frame.promise().run) throw Error("a routine can run only once");
        routine.m_frame.promise().run = this;
        frames.push_back(routine.m_frame);
        goOn = true;
    }

    Routine::promise_type& Innermost() { return frames.back().promise(); }

    bool IsDue(bool atEndOfFrame) {
        if (stopped || atEndOfFrame != (clock == TimeWait::EClock::EndOfFrame)) return false;
        if (atEndOfFrame) return true;
        if (Time::FrameCount() == waitFrame) return false;
        if (!condition) return ReadClock(clock) + Slack >= due;
        bool holds = false;
        // A condition that throws ends the routine. It may also stop its own routine, hence the
        // second look at the flag below.
        if (!Guarded([&] { holds = condition(); })) Stop();
        return holds && !stopped;
    }

    void Wait(TimeWait wait, std::function<bool()> until = {}) {
        clock = wait.clock;
        due = ReadClock(clock) + wait.seconds;
        waitFrame = Time::FrameCount();
        condition = std::move(until);
    }

    void Resume() {
        resuming = true;
        do {
            goOn = false;
            // A copy, since the resumed routine may enter another and so change the vector.
            const Routine::Frame frame = frames.back();
            frame.resume();
            if (frame.done()) Leave();
        } while (goOn && !stopped);
        resuming = false;
        // A stop during the resume merely set the flag, as a running frame must not be destroyed;
        // the frames go now.
        if (stopped) Stop();
    }

    void Leave() {
        const std::exception_ptr failure = Innermost().failure;
        frames.pop_back();
        goOn = true;
        if (!frames.empty()) return;
        stopped = true;
        // No routine is left to receive the exception; that of an inner one is thrown into its
        // waiter by await_resume.
        if (failure) Guarded([&] { std::rethrow_exception(failure); });
    }

    void Stop() {
        stopped = true;
        // Destroying the root frame destroys its locals, and with them the frames of inner
        // routines they hold.
        if (!resuming) root.reset();
    }

    const Component* owner;
    std::optional<Routine> root;
    std::vector<Routine::Frame> frames;
    TimeWait::EClock clock = TimeWait::EClock::Frame;
    double due = 0;
    int waitFrame = 0;
    std::function<bool()> condition;
    bool goOn = false;
    bool resuming = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
    return runs;
}

} // namespace

void ResumeRoutines(bool atEndOfFrame) {
    // The count is taken first, because routines started during the pass have already run to their
    // first wait. Indexing still works when the list grows meanwhile.
    for (size_t i = 0, count = Runs().size(); i < count; ++i)
        if (RoutineRun& run = *Runs()[i]; run.IsDue(atEndOfFrame)) run.Resume();
    std::erase_if(Runs(), [](const auto& run) { return run->stopped; });
}

void StopRoutinesOf(const Component& owner) {
    for (size_t i = 0; i < Runs().size(); ++i)
        if (Runs()[i]->owner == &owner && !Runs()[i]->stopped) Runs()[i]->Stop();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_node->IsActive() || m_destroyed) {
        Log::Warning("a routine does not start on the inactive node {}", m_node->Path());
        return {};
    }
    const auto run = std::make_shared<RoutineRun>(*this, std::move(routine));
    m_hasRoutines = true;
    // Listed before its first step, so that StopRoutinesOf finds it even from within that step.
    Runs().push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

TimeWait NextFrame() {
    return {TimeWait::EClock::Frame, 0};
}

TimeWait EndOfFrame() {
    return {TimeWait::EClock::EndOfFrame, 0};
}

TimeWait Seconds(float seconds) {
    return {TimeWait::EClock::Game, seconds};
}

TimeWait RealSeconds(float seconds) {
    return {TimeWait::EClock::Real, seconds};
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() {
    if (IsRunning()) m_run.lock()->Stop();
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

void Routine::Pause::await_resume() const {
    if (inner && inner->failure) std::rethrow_exception(inner->failure);
}

Routine::Pause Routine::promise_type::await_transform(TimeWait wait) {
    run->Wait(wait);
    return {false, nullptr};
}

Routine::Pause Routine::promise_type::await_transform(Until& wait) {
    if (wait.condition()) return {true, nullptr};
    run->Wait(NextFrame(), wait.condition);
    return {false, nullptr};
}

Routine::Pause Routine::promise_type::await_transform(Routine& inner) {
    run->Enter(inner);
    // The pointer outlasts the inner routine's end, since final_suspend keeps the frame until its
    // Routine is destroyed.
    return {false, &run->Innermost()};
}

// The local Until may go, because the run keeps a copy of its condition. A failure of the other
// routine is not passed on, as this pause has no inner promise.
Routine::Pause Routine::promise_type::await_transform(RoutineHandle& other) {
    Until ended([other] { return !other.IsRunning(); });
    return await_transform(ended);
}

} // namespace Engine
