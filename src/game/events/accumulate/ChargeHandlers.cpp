// The accumulated charge's claims (371 by amount, 372 by days): each claims every tier reached so far.

#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/events/ChargeRecords.h"
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

void HandleAccChargeNumGetReward(const AccumulateChargeNumGetRewardRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_AccumulateChargeNumLogic->HandleGetReward(res._pt);
}
REPLY_HANDLER(ACC_CHARGE_NUM_GET_REWARD, HandleAccChargeNumGetReward)

void HandleAccChargeDayGetReward(const AccumulateChargeDayGetRewardRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_AccumulateChargeDayLogic->HandleGetReward(res._pt);
}
REPLY_HANDLER(ACC_CHARGE_DAY_GET_REWARD, HandleAccChargeDayGetReward)

} // namespace
} // namespace Zandrel
