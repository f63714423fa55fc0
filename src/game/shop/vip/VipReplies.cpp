// The free VIP trial, the daily VIP award and the diamond card's daily reward, as the service answers them.

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

void ShowReward(const std::string& award, int propTime) {
    if (UI::Get()) UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(award, propTime);
}

// Only a granted trial changes the VIP: a refused one would otherwise end a running VIP here.
void HandleGetFreeVipRes(const GetFreeVipResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    DataCenterUser& user = UserData();
    user.m_iMonthCardOver = res.MonthCardOver;
    // TODO(shop): the trial window shows the reward; until it exists the reward window does.
    user.m_iHaveFreeVip = 0;
    user.m_iMonthCardAwardDate = UtilTime::GetServerTime();
    ShowReward(res.awardStr, res._pt);
}
REPLY_HANDLER(GET_FREE_VIP, HandleGetFreeVipRes)

void HandleMonthCardGetAwardRes(const MonthCardGetAwardResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().m_iMonthCardAwardDate = UtilTime::GetServerTime();
    // TODO(shop): the daily reward window; until it exists the reward window shows the award.
    ShowReward(res.awardStr, res._pt);
}
REPLY_HANDLER(HANDLE_MONTH_CARD_GET_AWARD, HandleMonthCardGetAwardRes)

void HandleDiamondCardReward(const DiamondSyncResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto logics = LogicMgr::Get()) logics->m_DiamondCardLogic->GetDiamondCardReward();
}
REPLY_HANDLER(DIAMOND_CARD_REWARD, HandleDiamondCardReward)

} // namespace
} // namespace Zandrel
