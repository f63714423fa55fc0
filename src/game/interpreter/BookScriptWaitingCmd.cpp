/*
 * Drives a command as a list of steps. `Begin` empties the list and has `InitCmdList` fill it.
 * `Run` then runs the current step and, once that is finished, begins the next, until the list is
 * used up and `isComplete` is set. The steps are begun and run through `Attempt`, which turns a
 * failure into a finished step. Fast-forward uses `ImmediateDo` instead, which runs none of them.
 */
#include "game/interpreter/BookScriptWaitingCmd.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/interpreter/talk/ActorSteps.h"

namespace Zandrel {

bool BookScriptWaitingCmd::IsSectionOffsetCmd() const {
    return true;
}

void BookScriptWaitingCmd::Hold() {
    isComplete = false;
}

void BookScriptWaitingCmd::Begin() {
    isComplete = false;
    curSubCmdIndex = 0;
    curSubCmd = nullptr;
    subCmds.clear();
    if (cmdMgr && cmdMgr->pushCloseAllWindow) {
        cmdMgr->pushCloseAllWindow = false;
        Add<BookSubCmdHideAllWindow>();
    }
    InitCmdList();
}

void BookScriptWaitingCmd::InitCmdList() {}

// Only the first step begins and runs in the same call; a later one begins at the end of one `Run`
// and first runs in the next. Three steps that finish at once therefore take three calls.
void BookScriptWaitingCmd::Run() {
    if (!curSubCmd) NextCmd();
    if (!curSubCmd) {
        isComplete = true;
        return;
    }
    // The step may end the chapter and so free this command's tree; the caller keeps the chapter, this keeps the step.
    const Shared<BookSubCmd> step = curSubCmd;
    Attempt(*step, &BookSubCmd::Run);
    // A step that ended the chapter leaves nothing more to begin.
    const bool isStillCurrent = !cmdMgr || cmdMgr->GetCurCmd().Get() == this;
    // If the step's own work has already moved the command on to another step, that one must not
    // be skipped.
    if (step->isFinished && step == curSubCmd && isStillCurrent) NextCmd();
}

void BookScriptWaitingCmd::NextCmd() {
    if (!subCmds.HasIndex(curSubCmdIndex)) {
        isComplete = true;
        return;
    }
    const Shared<BookSubCmd> step = subCmds[curSubCmdIndex++];
    curSubCmd = step;
    Attempt(*step, &BookSubCmd::Begin);
}

bool BookScriptWaitingCmd::IsWaiting() const {
    return curSubCmd && curSubCmd->IsWaitingCmd();
}

void BookScriptWaitingCmd::ImmediateDo() {
    Begin();
    // Goes over a copy, so the loop stays valid if a step's work changes `subCmds`.
    for (const Shared<BookSubCmd>& step : List<Shared<BookSubCmd>>(subCmds)) Attempt(*step, &BookSubCmd::ImmediateDo);
}

void BookScriptWaitingCmd::AppendStep(const Shared<BookSubCmd>& step) {
    step->parentCmd = this;
    subCmds.push_back(step);
}

void BookScriptWaitingCmd::AddWaitingComplete() {
    Add<BookSubCmdWaiting>();
}

void BookScriptWaitingCmd::AddWindowUntilTap(std::string_view windowName) {
    Add<BookSubCmdShowWindow>(windowName);
    AddWaitingComplete();
    Add<BookSubCmdHideWindow>(windowName);
}

void BookScriptWaitingCmd::AddClear() {
    Add<BookSubCmdHideAllWindow>();
    Add<BookSubCmdActorMotionHide>();
}

void BookScriptWaitingCmd::AddClearActor() {
    Add<BookSubCmdActorMotionHide>();
}

void BookScriptWaitingCmd::AddAvatarClearActor() {
    Add<BookSubCmdHideAllWindow>();
    Add<BookSubCmdAvatarActorMotionHide>();
}

void BookScriptWaitingCmd::Attempt(BookSubCmd& step, void (BookSubCmd::*operation)()) {
    if (!Guarded([&] { (step.*operation)(); })) step.isFinished = true;
}

} // namespace Zandrel
