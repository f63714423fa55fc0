#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

/// The lists travel with the user information; this reply brings only the books they name, then the centre.
void HandleCustomActiGetInfoRes(const CustomActiGetInfoResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_LobbyLogic->HandleCustomActiGetInfo(res);
}
REPLY_HANDLER(HANDLE_CUSTOM_ACTI_GET_INFO, HandleCustomActiGetInfoRes)

} // namespace
} // namespace Zandrel
