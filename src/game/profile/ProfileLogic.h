#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class LocalSwitch;

/// The player's own profile.
// TODO(profile): idle.
class ProfileLogic : public Object {
public:
    void RefreshRedPoint();
    /// Refreshes the profile, runs the action, then opens the profile page.
    void ShowProfileWindow(Action<> beforeShow);

    Shared<LocalSwitch> m_HeadFramePoint;
    Shared<LocalSwitch> m_HeadSculptruePoint;
    Shared<LocalSwitch> m_ProfilePoint;
    Shared<LocalSwitch> m_BagPoint;
    /// Runs once, as the profile page opens; set by whoever leads the player there.
    Action<> mOpenProfileCallBack;
};

} // namespace Zandrel
