#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Action.h"

namespace Engine {

/// While one of these exists, work is in flight and the driver holds the clock. Whoever waits on a disk or a peer
/// keeps one until the result has been posted to the main thread.
class InFlight {
public:
    InFlight();
    InFlight(const InFlight&) : InFlight() {}
    InFlight& operator=(const InFlight&) = default;
    ~InFlight();
};

/// Background threads, and the hand-over to the main thread.
namespace Workers {

/// Runs `work` on a worker, then `done` on the main thread. `work` must own what it touches: its caller may be gone
/// before it runs. If it throws, that is logged and `done` still runs.
void Run(std::function<void()> work, Action<> done = {});

/// `Run` with a result. If `work` throws, `done` is given `Result()`.
template <class Result>
void Compute(std::function<Result()> work, Action<Result> done) {
    auto result = std::make_shared<Result>();
    Run([result, work = std::move(work)] { *result = work(); },
        {Owner::None(), [result, done] { done(std::move(*result)); }});
}

/// From any thread: runs the action at the start of the next frame, in the order posted.
void PostToMain(Action<> action);
bool IsMainThread();

/// Runs what has been posted. The loop does this every frame.
void Pump();
/// Blocks until something is posted, nothing is in flight any more, or the time is up.
void WaitForProgress(double seconds);
bool IsAnyInFlight();
/// Pumps until nothing is in flight or posted; false when the time ran out first.
bool Drain(double seconds = 30);

} // namespace Workers
} // namespace Engine
