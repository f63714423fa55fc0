/*
 * Gives a step its defaults: it does nothing, counts as finished as soon as it begins, and finds
 * its interpreter through its parent command or the open book.
 */
#include "game/interpreter/BookSubCmd.h"

#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"

namespace Zandrel {

void BookSubCmd::Begin() {
    // Set before `Do`, so an override of `Do` can still clear it.
    isFinished = true;
    Do();
}

void BookSubCmd::Do() {}

void BookSubCmd::Run() {}

void BookSubCmd::Continue() {}

void BookSubCmd::OnFinished() {
    isFinished = true;
}

void BookSubCmd::ImmediateDo() {}

bool BookSubCmd::IsWaitingCmd() const {
    return false;
}

BookScriptCmdMgr& BookSubCmd::Interpreter() const {
    const Ref<BookScriptCmdMgr> interpreter =
        parentCmd && parentCmd->cmdMgr ? parentCmd->cmdMgr : BookScriptCmdMgr::Current();
    if (!interpreter) throw Error("no book is open");
    return *interpreter;
}

} // namespace Zandrel
