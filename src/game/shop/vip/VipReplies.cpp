// The free VIP trial, the daily VIP award and the diamond card's daily reward, as the service answers them.

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/shop/vip/UIVipExperienceWindow.h"
#include "game/shop/vip/UIVipPassRewardWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// Only a granted trial changes the VIP: a refused one would otherwise end a running VIP here. The reward reaches a
// trial window that is open; without one only the end is kept.
void HandleGetFreeVipRes(const GetFreeVipResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().m_iMonthCardOver = res.MonthCardOver;
    if (!UI::Get()) return;
    if (const auto trial = UI::Get()->FindVisibleWindow<UIVipExperienceWindow>())
        trial->HandleGetFreeVipRes(res.awardStr, res._pt);
}
REPLY_HANDLER(GET_FREE_VIP, HandleGetFreeVipRes)

void HandleMonthCardGetAwardRes(const MonthCardGetAwardResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The service's time of the award, which an answer that comes after midnight is not.
    UserData().m_iMonthCardAwardDate = res._pt > 0 ? res._pt : UtilTime::GetServerTime();
    if (!UI::Get()) return;
    if (const auto daily = UI::Get()->FindWindow<UIVipPassRewardWindow>())
        daily->MonthCardGetAwardRes(res.awardStr, res._pt);
}
REPLY_HANDLER(HANDLE_MONTH_CARD_GET_AWARD, HandleMonthCardGetAwardRes)

void HandleDiamondCardReward(const DiamondSyncResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto logics = LogicMgr::Get()) logics->m_DiamondCardLogic->GetDiamondCardReward(res._pt);
}
REPLY_HANDLER(DIAMOND_CARD_REWARD, HandleDiamondCardReward)

} // namespace
} // namespace Zandrel
