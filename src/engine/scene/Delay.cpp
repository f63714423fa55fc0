/*
 * Holds the delayed calls in one shared list, from which RunDelayedCalls runs those that are due.
 * Handles point to the calls weakly. Cancelling only marks a call as over; a later run takes it
 * off the list.
 */
#include "engine/scene/Delay.h"

#include "engine/core/Time.h"
#include "engine/scene/Tree.h"

namespace Engine {

struct DelayedCall {
    double Clock() const { return inRealTime ? Time::Real() : Time::PreciseNow(); }
    bool IsPending() const { return !over && action; }
    bool Is(const Owner& owner, std::string_view wanted) const { return action.GetOwner() == owner && name == wanted; }

    Action<> action;
    std::string name;
    bool inRealTime;
    std::optional<float> interval;
    double due = 0;
    // Lets RunDelayedCalls skip calls made in the current frame, even those with no delay.
    int frame = Time::FrameCount();
    bool over = false;
};

namespace {

/// Sums of frame times fall a hair short of the round figures that are waited for.
constexpr double Slack = 1e-5;

List<std::shared_ptr<DelayedCall>>& Calls() {
    // Never freed, so the list can still be used while other statics are destroyed at exit.
    static auto& calls = *new List<std::shared_ptr<DelayedCall>>;
    return calls;
}

DelayHandle Schedule(float seconds, DelayedCall call) {
    call.due = call.Clock() + seconds;
    return DelayHandle(Calls().emplace_back(std::make_shared<DelayedCall>(std::move(call))));
}

} // namespace

void RunDelayedCalls() {
    // A separate list that shares the calls, since actions may schedule more while it is walked.
    auto due = Calls().Filter(
        [](const auto& call) { return call->frame != Time::FrameCount() && call->Clock() + Slack >= call->due; });
    // The longest overdue goes first. Each call is measured on its own clock, so game and real
    // time can be mixed: one 0.5 s late runs before one 0.1 s late.
    due.Sort([](const auto& a, const auto& b) { return a->due - a->Clock() < b->due - b->Clock(); });
    for (const auto& call : due) {
        // An earlier action in this run may have cancelled it.
        if (call->over) continue;
        // A repeat keeps its rhythm but does not pile up. Due at 1.0 with an interval of 0.1, it
        // moves to 1.1 when run at 1.05, but to 1.5 when run at 1.5, so missed turns are lost.
        if (call->interval)
            call->due = std::max(call->due + *call->interval, call->Clock());
        else
            call->over = true;
        call->action();
    }
    // The actions are released only once the list is whole again, since what they hold may schedule more.
    const auto ended = Calls().Filter([](const auto& call) { return !call->IsPending(); });
    if (!ended.empty()) Calls().RemoveIf([](const auto& call) { return !call->IsPending(); });
}

void DropDelayedCalls() {
    // The shared list is already empty when the old calls are released, so anything scheduled by
    // their release goes into the new one.
    const auto dropped = std::exchange(Calls(), {});
}

bool DelayHandle::IsPending() const {
    const auto call = m_call.lock();
    return call && call->IsPending();
}

void DelayHandle::Cancel() {
    if (const auto call = m_call.lock()) call->over = true;
}

DelayHandle Delay::After(float seconds, Action<> action, std::string name) {
    return Schedule(seconds, {std::move(action), std::move(name), false});
}

DelayHandle Delay::AfterRealSeconds(float seconds, Action<> action, std::string name) {
    return Schedule(seconds, {std::move(action), std::move(name), true});
}

DelayHandle Delay::Every(float firstDelay, float interval, Action<> action, std::string name) {
    return Schedule(firstDelay, {std::move(action), std::move(name), false, interval});
}

void Delay::Cancel(const Owner& owner, std::string_view name) {
    for (const auto& call : Calls())
        if (call->Is(owner, name)) call->over = true;
}

void Delay::CancelAll(const Owner& owner) {
    for (const auto& call : Calls())
        if (call->action.GetOwner() == owner) call->over = true;
}

bool Delay::IsPending(const Owner& owner, std::string_view name) {
    return Calls().Any([&](const auto& call) { return call->IsPending() && call->Is(owner, name); });
}

} // namespace Engine
