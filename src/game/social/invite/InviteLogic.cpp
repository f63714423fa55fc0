/*
 * Decides when the two invite entries show, when they carry a dot and what a click opens. Both
 * share the new-guest test: it makes the code entry visible, and it turns a click on the invite
 * entry into the sign-in tip.
 */
#include "game/social/invite/InviteLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/social/invite/InviteCodeLogic.h"
#include "game/social/invite/UIInviteCodeWindow.h"
#include "game/social/invite/UIInviteTipWindow.h"
#include "game/social/invite/UIInviteWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

bool InviteCodeLogic::IsNewGuest() {
    const auto& user = UserData();
    // Login day 6 still counts and day 7 does not. An accepted code sets isInvited to 1, which
    // ends the offer.
    return user.isInvited != 1 && user.m_iLoginDays <= NewPlayerLoginDays &&
           ELoginType(user.m_iLoginType) == ELoginType::Guest;
}

bool InviteCodeLogic::HaveRedPoint() {
    // A key never written reads as 1, so the dot starts out shown.
    return ISavedPrefs::GetInt(RedPointKey, 1, true) != 0;
}

bool InviteCodeLogic::IsShow() {
    return SystemActivityLogic::IsShow() && IsNewGuest();
}

void InviteCodeLogic::OnClickItem(const Ref<UIActivityItem>&) {
    if (!UI::Get()) return;
    const auto window = UI::Get()->GetWindow<UIInviteCodeWindow>();
    window->Show();
    window->Refresh();
}

bool InviteLogic::HaveRedPoint() {
    const auto& user = UserData();
    return user.m_iInviteRewards >= 1 || user.m_iInviteFriend > 0;
}

void InviteLogic::OnClickItem(const Ref<UIActivityItem>&) {
    if (!UI::Get()) return;
    if (InviteCodeLogic::IsNewGuest()) {
        UI::Get()->GetWindow<UIInviteTipWindow>()->Show();
        return;
    }
    const auto window = UI::Get()->GetWindow<UIInviteWindow>();
    window->Show();
    window->ForceRefresh();
}

} // namespace Zandrel
