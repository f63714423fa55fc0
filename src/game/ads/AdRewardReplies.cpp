/*
 * Handles the service's answers to the ad reward requests. Each handler is tied to one message id
 * and does nothing unless the answer's code is SUCCESS. Ad shop answers go on to AdLogic, with the
 * row's id taken from the request. The answer to a new ad shop video does the most: it updates
 * count and cool-down in UserLogic, moves tasks on, shows the reward and then calls the requester
 * back.
 */
#include "game/activities/ETaskKey.h"
#include "game/activities/TaskLogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/shop/AdRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// The number comes back with the request that UserLogic built from its own enum, so both must keep
// the same values; otherwise a paid video counts toward another reward.
enum ENewShopType { Diamonds = 0, Tickets = 1, RCoins = 2 };

void ShowReward(const std::string& reward) {
    if (UI::Get()) UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(reward, 0);
}

void HandleGetAdDoubleReward(const GetNewAdDoubleRewardRes& res) {
    if (res.code != HttpResultCode::SUCCESS || !UI::Get()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowDoubledWindow(res.reward);
}
REPLY_HANDLER(GET_DOUBLE_REWARD_BY_AD, HandleGetAdDoubleReward)

void HandleTriggerAdGlobal(const TriggerAdGlobalRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_adLogic->TriggerGlobalAdState();
}
REPLY_HANDLER(TRIGGER_AD_GLOBAL, HandleTriggerAdGlobal)

void HandleWatchAdInAdShop(const WatchAdInAdShopRes& res, const WatchAdInAdShopReq& req) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_adLogic->AddWatchReward(req.id, res.reward);
}
REPLY_HANDLER(WATCH_AD_IN_ADSHOP, HandleWatchAdInAdShop)

void HandleGetRewardInAdShop(const GetAdShopRewardRes& res, const GetAdShopRewardReq& req) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_adLogic->AddWatchReward(req.id, res.reward);
}
REPLY_HANDLER(GET_REWARD_IN_ADSHOP, HandleGetRewardInAdShop)

void HandleGetNewAdShopReward(const GetNewAdShopRewardRes& res, const GetNewAdShopRewardReq& req,
                              const Action<>& succCallback) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserLogic& rules = *LogicMgr::Get()->m_userLogic;
    switch (req.type) {
        case RCoins: rules.UpdateNewAdShopRCoinTime(res._pt); break;
        case Tickets: rules.UpdateNewAdTicketTime(res._pt); break;
        case Diamonds: rules.UpdateNewAdShopDiamondTime(res._pt); break;
        default: break;
    }
    // A diamond video moves two tasks on, a ticket or R-coin video only the total.
    if (const auto tasks = LogicMgr::Get()->m_TaskLogic) {
        if (req.type == Diamonds) tasks->UpdateTask(ETaskKey::VideoShopKey, 1);
        tasks->UpdateTask(ETaskKey::VideoTotalKey, 1);
    }
    ShowReward(res.reward);
    rules.AddNewShopAdCount();
    // Comes last, so the requester already reads the new count, cool-down and ad counter.
    if (succCallback) succCallback();
}
REPLY_HANDLER(GET_NEW_AD_SHOP_REWARD, HandleGetNewAdShopReward)

} // namespace
} // namespace Zandrel
