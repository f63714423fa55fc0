#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class UIDailyTaskPanel;

/// The task centre's task page: the seven-day sign-in calendar on top and the day's tasks below.
class UITaskInfoWindow : public Component {
public:
    void Show();
    // TODO(events): the loop or the seven-day calendar by the sign-in record, and the make-up offer.
    void ShowPanel();
    /// Each second.
    void UpdateShow();
    void RefreshPanel(bool anim);

private:
    /// Where the sign-in calendars go.
    Ref<Node> signinSlot;
    Ref<UIDailyTaskPanel> uIDailyTaskPanel;
    FIELDS(UITaskInfoWindow, signinSlot, uIDailyTaskPanel)
};

} // namespace Zandrel
