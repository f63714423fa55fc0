#pragma once

#include "game/interpreter/ECmdType.h"

namespace Zandrel {

class BookScriptCmd;
class BookScriptCmdMgr;

/// One part of a waiting command that may take time: a window's animation, a tween, a pause, the wait for a tap.
/// See docs/interpreter.md.
///
/// A step that acts at once overrides `Do`. One that takes time overrides `Begin`, clears `isFinished` before it starts
/// anything, and finishes by `OnFinished`, often as the completion of a tween bound to the step itself: the step dies
/// with its command's list, and so does the callback.
class BookSubCmd : public Object {
public:
    /// Marks the step finished, then calls `Do`.
    virtual void Begin();
    virtual void Do();
    /// Every frame while it is current, from the frame in which it began.
    virtual void Run();
    /// The player's tap, for the steps that wait for one.
    virtual void Continue();
    virtual void OnFinished();
    /// What lasts of the step, at once, without animating or sending: the form that fast-forward uses.
    virtual void ImmediateDo();
    /// True for the steps that wait for a tap.
    virtual bool IsWaitingCmd() const;

    /// The waiting command whose list holds the step.
    Ref<BookScriptCmd> parentCmd;
    bool isFinished = false;

protected:
    /// The one that runs the parent command, else that of the open book; throws when there is neither.
    BookScriptCmdMgr& Interpreter() const;
};

} // namespace Zandrel
