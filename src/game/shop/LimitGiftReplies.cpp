#include "game/activities/UIActivityWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// Its gift is the break-ice offer, which this reply does not change.
constexpr int BreakIceGiftModel = 2;

void TakeLimitGift(const UpdateLimitGiftResDef& res) {
    DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    if (user.m_iLimitGiftModel == BreakIceGiftModel) return;
    user.m_iLimitGiftId = res.limitGiftId;
    user.m_iLimitGiftEndTime = res.limitGiftEndTime;
    user.m_iLimitGiftShowCount = res.limitGiftCount;
    user.m_iRepurGiftId = res.repurGiftId;
    user.m_iRepurGiftEndTime = res.repurGiftEndTime;
    user.m_iRepurGiftRandom = res.repurGiftRandom;
    LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::Gift);
    if (!UI::Get()) return;
    if (const auto ending = UI::Get()->FindVisibleWindow<UIBookEndingWindow>()) ending->UpdateTicketState();
    if (const auto centre = UI::Get()->FindVisibleWindow<UIActivityWindow>()) centre->UpdateShow();
}

/// The caller goes on whatever the code: the lobby and the chapter's end wait for it.
void HandleUpdateLimitGiftRes(const UpdateLimitGiftResDef& res, const Action<>& done) {
    if (res.code == HttpResultCode::SUCCESS) {
        // The service's gifts first, so that the refreshed centre shows them.
        LogicMgr::Get()->m_GeneralGiftLogic->HandleUpdateGift(res.generalGift);
        TakeLimitGift(res);
    }
    if (done) done();
}
REPLY_HANDLER(UPDATE_LIMIT_GIFT, HandleUpdateLimitGiftRes)

} // namespace
} // namespace Zandrel
