/*
 * Turns the player's counters, notices and saved flags into red dots and sets them on the windows
 * that are open. The lobby's menu dot sums up the side navigation, so refreshing the lobby also
 * refreshes the navigation's dots. The message window's two dots are worked out separately,
 * straight from the user data. No state is kept here; each call reads the data afresh.
 */
#include "game/lobby/RedDotLogic.h"

#include "game/kernel/LogicMgr.h"
#include "game/lobby/navigation/UINavigationPopupWindow.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/ProfileLogic.h"
#include "game/social/mail/UIMessageWindow.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

// All four states are worked out before the window is looked for, because the lobby's menu dot
// needs the result even when that window is absent.
bool RedDotLogic::RefreshNavigationWindowRedDot() {
    const DataCenterUser& user = UserData();
    const auto notices = LogicMgr::Get()->m_NoticeLogic;
    // Only the notice at the front of the list counts; unread ones behind it do not light the dot.
    const bool unreadNotice =
        notices && !notices->m_listPopupList.empty() && !NoticeLogic::IsRead(notices->m_listPopupList.front());
    const int messages = user.m_iMailsCount + user.m_iNotificationsCount;
    const bool comments = user.m_iCommentPoint >= 1;
    const bool bag = PropData().HasRedPoint();
    if (const auto panel = UI::Get() ? UI::Get()->FindWindow<UINavigationPopupWindow>() : nullptr) {
        panel->SetRedDot(ERedDotType::NavigationNotice, unreadNotice);
        // This dot is given the number itself, the others a plain on or off. Two mails and three
        // notifications give 5.
        panel->SetRedDot(ERedDotType::NavigationMessage, messages);
        panel->SetRedDot(ERedDotType::NavigationComment, comments);
        panel->SetRedDot(ERedDotType::NavigationBag, bag);
    }
    return comments || bag || unreadNotice || messages > 0;
}

void RedDotLogic::RefreshLobbyWindowRedDot() {
    if (!UI::Get()) return;
    const auto lobby = UI::Get()->FindWindow<UILobbyWindow>();
    if (!lobby) return;
    // Reached only when the lobby window exists; without it this method leaves the navigation dots
    // as they are.
    lobby->SetRedDot(ERedDotType::LobbyTopMenu, RefreshNavigationWindowRedDot());
    const bool rMoney = ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true) == 1;
    lobby->SetRedDot(ERedDotType::LobbyTopRMoney, rMoney);
    // The message window repeats the lobby's state from the same saved flag, so the two agree.
    if (const auto messages = UI::Get()->FindWindow<UIMessageWindow>()) messages->SetTopRMoneyDot(rMoney);
    const auto profile = LogicMgr::Get()->m_ProfileLogic;
    lobby->SetRedDot(ERedDotType::LobbyProfile, profile && profile->m_ProfilePoint && profile->m_ProfilePoint->State());
}

void RedDotLogic::RefreshMessageWindowRedDot() {
    RefreshMessageMailRedDot();
    RefreshMessageNotificationRedDot();
}

void RedDotLogic::RefreshMessageMailRedDot() {
    if (const auto window = UI::Get() ? UI::Get()->FindWindow<UIMessageWindow>() : nullptr)
        window->SetRedDot(ERedDotType::MessageMail, UserData().m_iMailsCount > 0);
}

void RedDotLogic::RefreshMessageNotificationRedDot() {
    if (const auto window = UI::Get() ? UI::Get()->FindWindow<UIMessageWindow>() : nullptr)
        window->SetRedDot(ERedDotType::MessageNotification, UserData().m_iNotificationsCount > 0);
}

} // namespace Zandrel
