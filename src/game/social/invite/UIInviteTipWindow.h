#pragma once

#include "game/net/records/social/FriendRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Shown in place of the invite window to a new guest who could still enter a friend's code: inviting needs an
/// account, so its button leads to the sign-in.
class UIInviteTipWindow : public UIPopupWindow {
public:
    void Refresh();
    void OnOkClick();
    /// Makes the tip the notice that no more friends can be invited.
    void SetMax() { max = true; }
    void TipMax();

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;

private:
    Ref<Label> titleText, infoText, gotoText;
    Ref<Button> okBtn;
    FIELDS(UIInviteTipWindow, titleText, infoText, gotoText, okBtn)

    bool max = false;
};

/// How inviting works, with a button that shares the player's invite link.
class UIInviteSkillTipWindow : public UIPopupWindow {
public:
    void Refresh();
    void SetInviteInfo(Shared<InviteGetRoleInfoRes> info) { inviteInfo = std::move(info); }
    void OnOkClick();

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;

private:
    Ref<Label> titleText, infoText, shareText;
    Ref<Button> okBtn;
    FIELDS(UIInviteSkillTipWindow, titleText, infoText, shareText, okBtn)

    Shared<InviteGetRoleInfoRes> inviteInfo;
};

} // namespace Zandrel
