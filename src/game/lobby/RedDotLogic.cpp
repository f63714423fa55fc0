#include "game/lobby/RedDotLogic.h"

#include "game/kernel/LogicMgr.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/ProfileLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

bool RedDotLogic::RefreshNavigationWindowRedDot() {
    const DataCenterUser& user = UserData();
    // TODO(social): the first pop-up notice of NoticeLogic::m_listPopupList is unread unless the per-user flag
    // "mail_isRead_id_list" + its id is set; the idle notice logic has none.
    const bool unreadNotice = false;
    const int messages = user.m_iMailsCount + user.m_iNotificationsCount;
    const bool comments = user.m_iCommentPoint >= 1;
    const bool bag = PropData().HasRedPoint();
    // TODO(lobby): set NavigationNotice, NavigationMessage (with the count), NavigationComment and NavigationBag on an
    // open UINavigationPopupWindow.
    return comments || bag || unreadNotice || messages > 0;
}

void RedDotLogic::RefreshLobbyWindowRedDot() {
    if (!UI::Get()) return;
    const auto lobby = UI::Get()->FindWindow<UILobbyWindow>();
    if (!lobby) return;
    lobby->SetRedDot(ERedDotType::LobbyTopMenu, RefreshNavigationWindowRedDot());
    const bool rMoney = ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true) == 1;
    lobby->SetRedDot(ERedDotType::LobbyTopRMoney, rMoney);
    // TODO(social): the same value on the currency bar of an open UIMessageWindow.
    const auto profile = LogicMgr::Get()->m_ProfileLogic;
    lobby->SetRedDot(ERedDotType::LobbyProfile, profile && profile->m_ProfilePoint && profile->m_ProfilePoint->State());
}

void RedDotLogic::RefreshMessageWindowRedDot() {
    RefreshMessageMailRedDot();
    RefreshMessageNotificationRedDot();
}

void RedDotLogic::RefreshMessageMailRedDot() {
    // TODO(social): MessageMail on an open UIMessageWindow, on while UserData().m_iMailsCount > 0.
}

void RedDotLogic::RefreshMessageNotificationRedDot() {
    // TODO(social): MessageNotification on an open UIMessageWindow, on while UserData().m_iNotificationsCount > 0.
}

} // namespace Zandrel
