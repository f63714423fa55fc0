/*
 * Applies two server replies, the recovered tickets and the lobby's banner information, to the
 * player's data and then to what is on screen. Both handlers drop a failed reply before touching
 * anything. The data is stored before the logic and windows are told, since they would otherwise
 * refresh from the old values.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/UIActivityWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

// A failure leaves the flag to the lobby logic's own release, so that the next request waits a while.
void HandleRecoverTicketRes(const RecoverTicketResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().m_iLastFreeTicketTime = res.LastFreeTicketTime;
    UserData().SetTicket(res.LeftTicket);
    LogicMgr::Get()->m_LobbyLogic->OnRecoverTicketSuccess();
    UtilUI::Get()->RefreshUI();
}
REPLY_HANDLER(RECOVER_TICKET, HandleRecoverTicketRes)

void HandleGetLobbyInfoControl(const GetLobbyInfoControlRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    DataCenter::Get()->m_dataCenterActivity->Init(res.bannerKey, res.bannerList, res.festivalName);
    // The reply can arrive with no UI or no activity window. Only the window's OpenFunc is skipped
    // then; the lobby is still refreshed below.
    if (const auto centre = UI::Get() ? UI::Get()->FindWindow<UIActivityWindow>() : Ref<UIActivityWindow>())
        centre->OpenFunc();
    LogicMgr::Get()->m_newLobbyLogic->RefreshParseLobby(res);
}
REPLY_HANDLER(GET_LOBBY_INFO_CONTROL, HandleGetLobbyInfoControl)

} // namespace
} // namespace Zandrel
