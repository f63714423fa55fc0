// The flip cards' replies: their state (308), a card turned (309) and the turned prizes collected (310).

#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/flop/UILuckyFlopWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

void HandleFlipCardGetInfo(const FlipCardGetInfoRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // Stores the gift id before the window opens; once it is not 0, OpenWindow shows the window
    // without asking again.
    LogicMgr::Get()->m_LuckyFlopLogic->HandleGetInfoInit(res);
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UILuckyFlopWindow>();
}
REPLY_HANDLER(FLIP_CARD_GET_INFO, HandleFlipCardGetInfo)

void HandleFlipCard(const FlipCardRes& res, const FlipCardReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LuckyFlopLogic& logic = *LogicMgr::Get()->m_LuckyFlopLogic;
    // The card number is taken from the request, and is checked before it indexes flipRewards.
    if (req.index < 0 || req.index >= LuckyFlopLogic::Cards) return;
    const List<List<int>> prize = UtilString::SplitStrToIntArr2(res.rewardStr);
    // Just the first entry counts; an empty reward leaves the card empty, which the logic reads as
    // not turned.
    logic.flipRewards[req.index] = prize.empty() ? List<int>() : prize[0];
    // Kept at zero or above: 1 becomes 0, and 0 stays 0.
    logic.freeTime = std::max(0, logic.freeTime - 1);
    if (const auto window = UI::Get()->FindWindow<UILuckyFlopWindow>()) window->FlipCard(req.index);
}
REPLY_HANDLER(FLIP_CARD, HandleFlipCard)

void HandleFlipCardGetReward(const FlipCardGetRewardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // Unpaid, so GetFlipCard shows the rewards itself and, with no indexes named, marks the turned
    // cards not yet collected.
    LogicMgr::Get()->m_LuckyFlopLogic->GetFlipCard(false, UtilString::SplitStrToIntArr2(res.rewardStr), res._pt);
}
REPLY_HANDLER(FLIP_CARD_GET_REWARD, HandleFlipCardGetReward)

} // namespace
} // namespace Zandrel
