/*
 * Fills the follow popup from what FriendLogic holds. Show picks the title and the empty notice
 * from its dataType, then RefreshShow swaps between list and notice and can be called again when
 * the held users change. The back, close and escape handlers all end in FriendLogic's
 * HideFriendWindow.
 */
#include "game/profile/others/UIFriendWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/others/UIFriendScollerControl.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFriendWindow)

void UIFriendWindow::Show() {
    UIPopupWindow::Show();
    const FriendLogic& friends = *LogicMgr::Get()->m_FriendLogic;
    txtTitle->SetUpperCase(true);
    if (friends.dataType == FriendLogic::Following) {
        txtTitle->SetText("^text_profile_following");
        txtEmpty->SetText(IsSelf() ? "^text_empty_following_my" : "^text_empty_following");
    } else {
        txtTitle->SetText("^text_follower");
        txtEmpty->SetText("^text_empty_followers");
    }
    // ResetData puts the list at its top before RefreshShow loads the rows; LoadData alone would
    // keep the old position.
    uiFriendScrollerControl->ResetData();
    RefreshShow();
}

bool UIFriendWindow::IsSelf() const {
    return LogicMgr::Get()->m_FriendLogic->m_iUserId == UserData().m_iUserID;
}

void UIFriendWindow::RefreshShow() {
    const bool any = !LogicMgr::Get()->m_FriendLogic->GetUserFriend().empty();
    emptyPanel->SetActive(!any);
    contentPanel->SetActive(any);
    if (any) uiFriendScrollerControl->LoadData();
}

void UIFriendWindow::OnClickBack() {
    LogicMgr::Get()->m_FriendLogic->HideFriendWindow();
}

void UIFriendWindow::OnClickClose() {
    OnClickBack();
}

void UIFriendWindow::HandleEscape() {
    OnClickBack();
}

} // namespace Zandrel
