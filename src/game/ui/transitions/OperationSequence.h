#pragma once

#include <any>

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tells that a piece of work has ended, once: whatever comes after the first verdict is ignored.
class CompletionSource {
public:
    enum class EState { Pending, Succeeded, Faulted, Cancelled };

    void Succeed();
    void Fail(std::exception_ptr error);
    void Cancel();

    EState State() const { return m_state; }
    bool IsFinished() const { return m_state != EState::Pending; }
    /// What faulted it.
    std::exception_ptr Fault() const { return m_fault; }

private:
    EState m_state = EState::Pending;
    std::exception_ptr m_fault;
};

/// One step of a transition. Its body finishes the source that it is given, at once or later.
class TransitionOperation {
public:
    using Body = std::function<void(Shared<CompletionSource>)>;

    explicit TransitionOperation(Body action);

    const CompletionSource& Task() const { return *_tcs; }
    /// A body that throws faults the step.
    void Execute();
    void Complete();
    void Fail(std::exception_ptr error);
    void Cancel();
    /// Pending again, with a new source: late news of an earlier run goes to the old one.
    void Reset();

private:
    Shared<CompletionSource> _tcs;
    Body _action;
};

/// Steps that run one after another, one run at a time. A step that fails does not stop the run.
class OperationSequence {
public:
    using Args = List<std::any>;

    void AddOperation(Shared<TransitionOperation> operation);
    /// Hears k / N as the k-th of N steps starts.
    void SetProgressCallback(Action<float> callback);
    void SetArgs(Args args);
    /// Empty between runs.
    const Args& GetArgs() const { return mArgs; }
    void Reset();
    /// One run, for a component that outlives the scene changes it causes.
    Routine ExecuteFrameTask(Args args);

private:
    List<Shared<TransitionOperation>> operations;
    Action<float> progressCallback;
    Args mArgs;
    int mCurrentIndex = 0;
};

} // namespace Zandrel
