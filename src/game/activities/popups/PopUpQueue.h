#pragma once

#include <deque>

#include "game/kernel/Prelude.h"

namespace Zandrel {

class PopUpLogic;
enum class EPopUpType;

/// Runs one scene's matched checks in turn, one window at a time, up to the scene's count.
///
/// Each check is taken off the queue before it runs, and only the first of its continuations counts: a window that
/// calls its action twice skips no check. A new run of the scene replaces the one under way.
class PopUpQueue : public Object {
public:
    void Init();
    /// Starts a run; the end callback follows a run that showed a window, the empty one a run that showed none.
    void CheckPopUp(const List<Ref<PopUpLogic>>& popUps, EPopUpType type, Action<> endCallBack, Action<> emptyCallBack,
                    Action<> interruptCallBack);
    /// Goes on with the next check, counting one shown window when `successShow` holds.
    void WaitPopupEvent(bool successShow);
    /// Ends the run after the current window; only the interrupt callback follows.
    void Interrupt();

    bool IsRunning() const { return !m_queuePopupActions.empty(); }

private:
    struct Entry {
        Ref<PopUpLogic> popUp;
        EPopUpType type;
    };
    void Run(const Entry& entry);
    static void HideMask();

    std::deque<Entry> m_queuePopupActions;
    Action<> callback, successCallBack;
    Action<> endCallBack, emptyCallBack, interruptCallBack;
    int mPopUpCount = 0;
    bool m_bIsPop = false;
};

} // namespace Zandrel
