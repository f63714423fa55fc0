#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataSevenDaySignin;
class UIDailyTaskPanel;
class UILoopSigninPanel;
class UINormalSignInPanel;

/// The task centre's task page: the seven-day sign-in calendar on top and the day's tasks below. The sign-in shows
/// the loop calendar for a record of that type and the week of a new or returning player for any other.
class UITaskInfoWindow : public Component {
public:
    void Show();
    void ShowPanel();
    /// Offers the make-up when days were missed.
    void CheckSupply();
    void ShowLoopPanel();
    void ShowNormalPanel();
    /// Each second.
    void UpdateShow();
    void RefreshPanel(bool anim);

private:
    bool IsLoop() const;

    /// Where the sign-in calendars go.
    Ref<Node> signinSlot;
    Ref<UILoopSigninPanel> uILoopSigninPanel;
    Ref<UINormalSignInPanel> uINormalSignInPanel;
    Ref<UIDailyTaskPanel> uIDailyTaskPanel;
    FIELDS(UITaskInfoWindow, signinSlot, uILoopSigninPanel, uINormalSignInPanel, uIDailyTaskPanel)

    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    bool m_bIsShowLoop = false;
};

} // namespace Zandrel
