/*
 * Presents the Tapjoy offer wall as an activity whose red point is a saved switch: Init creates
 * the switch, and a tap turns it off and asks for the wall.
 */
#include "game/activities/TapjoyOfferWallLogic.h"

#include "game/ads/TapjoyManager.h"
#include "game/ads/UserLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UITipsWindow.h"

namespace Zandrel {

void TapjoyOfferWallLogic::Init(const Shared<ConfigActivity>& activity, bool dayFirstLogin) {
    SystemActivityLogic::Init(activity, dayFirstLogin);
    m_TapjoyPoint = MakeShared<LocalSwitch>(ISavedPrefs::TapjoyPoint, true, true);
}

bool TapjoyOfferWallLogic::HaveRedPoint() {
    // Before Init there is no switch, and so no red point.
    return m_TapjoyPoint && m_TapjoyPoint->State();
}

bool TapjoyOfferWallLogic::IsShow() {
    // The user's own condition is asked only once the general activity rules allow the entry.
    return SystemActivityLogic::IsShow() && LogicMgr::Get()->m_userLogic->ShowTapjoy();
}

void TapjoyOfferWallLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Turned off first, so the red point goes even when the wall is not ready and only the loading
    // tip appears.
    if (m_TapjoyPoint) m_TapjoyPoint->Set(false);
    // Not connected, no user id yet, or no content ready: the wall is on its way.
    if (TapjoyManager::Get()->ShowContent() > 0)
        if (const auto tips = UI::Get()->GetWindow<UITipsWindow>()) tips->ShowWindow(Text("^text_loading"));
}

} // namespace Zandrel
