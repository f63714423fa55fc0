/*
 * Runs a list of steps in order, where each step reports its end through a completion source. The
 * run executes a step, reports the progress and then waits until the source has left `Pending`.
 * Success, fault and cancellation all let it go on to the next step.
 */
#include "game/ui/transitions/OperationSequence.h"

namespace Zandrel {

void CompletionSource::Succeed() {
    if (!IsFinished()) m_state = EState::Succeeded;
}

void CompletionSource::Fail(std::exception_ptr error) {
    if (IsFinished()) return;
    m_state = EState::Faulted;
    m_fault = std::move(error);
}

void CompletionSource::Cancel() {
    if (!IsFinished()) m_state = EState::Cancelled;
}

TransitionOperation::TransitionOperation(Body action)
    : _tcs(MakeShared<CompletionSource>()), _action(std::move(action)) {}

void TransitionOperation::Execute() {
    try {
        _action(_tcs);
    } catch (...) {
        Fail(std::current_exception());
    }
}

void TransitionOperation::Complete() {
    _tcs->Succeed();
}

void TransitionOperation::Fail(std::exception_ptr error) {
    _tcs->Fail(std::move(error));
}

void TransitionOperation::Cancel() {
    _tcs->Cancel();
}

void TransitionOperation::Reset() {
    _tcs = MakeShared<CompletionSource>();
}

void OperationSequence::AddOperation(Shared<TransitionOperation> operation) {
    operations.push_back(std::move(operation));
}

void OperationSequence::SetProgressCallback(Action<float> callback) {
    progressCallback = std::move(callback);
}

void OperationSequence::SetArgs(Args args) {
    mArgs = std::move(args);
}

void OperationSequence::Reset() {
    mCurrentIndex = 0;
    mArgs.clear();
    for (const Shared<TransitionOperation>& operation : operations) operation->Reset();
}

Routine OperationSequence::ExecuteFrameTask(Args args) {
    SetArgs(std::move(args));
    const float total = operations.Count();
    for (int started = 1; mCurrentIndex < operations.Count(); ++started, ++mCurrentIndex) {
        const Shared<TransitionOperation> operation = operations[mCurrentIndex];
        operation->Execute();
        // Reported after the body has run, so a callback that a step sets already hears of that
        // same step. Four steps give 0.25, 0.5, 0.75 and 1.
        progressCallback(started / total);
        Until finished([&] { return operation->Task().IsFinished(); });
        co_await finished;
    }
    // Without new sources, the next run would find every step finished already and would wait for
    // none of them.
    Reset();
}

} // namespace Zandrel
