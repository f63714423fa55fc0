#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
struct RoutineRun;

/// A wait for time to pass; made by the four functions below. Even a wait of no time lasts until the next frame.
struct TimeWait {
    enum class EClock { Frame, EndOfFrame, Game, Real };

    EClock clock;
    float seconds;
};

/// Resumes after the frame hooks of the next frame.
TimeWait NextFrame();
/// Resumes after this frame has been drawn.
TimeWait EndOfFrame();
TimeWait Seconds(float seconds);
TimeWait RealSeconds(float seconds);

/// A wait for a condition, which is tested at once and then every frame.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    std::function<bool()> condition;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// A method that spans frames; `Component::StartRoutine` runs it. Take its parameters by value, and do not write it as
/// a lambda with captures: both would be gone after the first wait.
///
///     Routine Intro::Play(std::string title) {
///         co_await Seconds(0.5f);
///         Until loaded([this] { return m_loaded; });
///         co_await loaded;
///         Routine fade = FadeIn(title);
///         co_await fade;
///     }
///
/// GCC 12 destroys temporaries in a `co_await` operand twice, so all but time waits must be named first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Parks the routine unless its wait is over already.
    struct Pause {
        bool over;
        /// The inner routine that was waited for, whose exception passes on to the waiting one.
        promise_type* inner;

        bool await_ready() const { return over; }
        void await_suspend(Frame) const {}
        void await_resume() const;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(TimeWait wait);
        Pause await_transform(Until& wait);
        /// Runs the other routine as a part of this one.
        Pause await_transform(Routine& inner);
        /// Waits for a routine that runs by itself.
        Pause await_transform(RoutineHandle& other);

        RoutineRun* run = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

} // namespace Engine
