/*
 * Drives the activity entry that invites a guest to log in. The entry shows only for guest
 * accounts, carries a red dot until it is first clicked, and opens the login window on a click.
 * The saved flag under RedPointKey links the click to the dot.
 */
#include "game/platform/BindRewardLogic.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"

namespace Zandrel {

bool BindRewardLogic::HaveRedPoint() {
    // A flag that was never saved reads as true, so a new player sees the dot.
    return ISavedPrefs::GetBool(RedPointKey, true, true);
}

bool BindRewardLogic::IsShow() {
    // The base class's conditions must hold too.
    return SystemActivityLogic::IsShow() && UserData().m_iLoginType == static_cast<int>(ELoginType::Guest);
}

void BindRewardLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    // Without both parts, only the base class's set-up applies.
    if (activityItem->txtBtn && activityItem->imgBtn) InitShow(activityItem->txtBtn, activityItem->imgBtn);
}

void BindRewardLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    OnClickItem();
}

void BindRewardLogic::InitShow(const Ref<Label>& buttonText, const Ref<Node>& buttonImage) {
    buttonText->SetText(Text("^text_login_function"));
    buttonImage->SetActive(true);
}

void BindRewardLogic::OnClickItem() {
    // Clears the dot for good, even if the player closes the window without logging in.
    ISavedPrefs::SetBool(RedPointKey, false, true);
    UI::Get()->ShowWindow<UILoginWindow>();
}

} // namespace Zandrel
