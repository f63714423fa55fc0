// The collect-puzzle event's replies: its state (290), an exchange or recycling (291), extra exchanges (292) and a
// wild card traded (293).

#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/PuzzleRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

// Each successful reply replaces the whole state, so counts changed locally since the last one are
// dropped. If the activity is no longer valid when the reply comes, neither the state nor the
// window changes.
void HandleCollectPuzzleGetInfoRes(const CollectPuzzleGetInfoResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    CollectPuzzleLogic& logic = *LogicMgr::Get()->m_CollectPuzzleLogic;
    const auto activity = logic.GetValid();
    if (!activity) return;
    // The state has to be in place before the window opens, because ShowWindow builds its groups
    // from it.
    logic.m_dataCollectPuzzle = MakeShared<DataCollectPuzzles>(DataCollectPuzzles::FromReply(res));
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesWindow>(
        {LogicMgr::Get(), [activity] {
             // The activity is captured by value, so the window gets the one that was valid when
             // the reply arrived.
             if (const auto window = UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>())
                 window->ShowWindow(activity);
         }});
}
REPLY_HANDLER(COLLECT_ICONS_GET_INFO, HandleCollectPuzzleGetInfoRes)

void HandleCollectPuzzleExchangeRes(const CollectPuzzleExchangeResDef& res, const CollectPuzzleExchangeReqDef& req) {
    // On a failed reply the stored callback does not run, so no piece or exchange is used up
    // locally.
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_CollectPuzzleLogic->OnReceiveExchangePuzzle(res);
    // The group and type come from the request that this reply answers, and are reported after the
    // callback has run.
    TATools::SendCollectCardReward(req.exchangeId, req.type);
}
REPLY_HANDLER(COLLECT_ICONS_EXCHANGE, HandleCollectPuzzleExchangeRes)

void HandleCollectPuzzleGetMoreChanceRes(const CollectPuzzleGetMoreChanceResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_CollectPuzzleLogic->OnReceiveGetMoreTimes(res);
}
REPLY_HANDLER(COLLECT_ICONS_GET_EXTRA_TIMES, HandleCollectPuzzleGetMoreChanceRes)

void HandleCollectPuzzleExchangeWildRes(const CollectPuzzleExchangeWildResDef& res) {
    // The piece and the wild card change hands only in the callback, so a refusal leaves both
    // counts as they were.
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_CollectPuzzleLogic->OnReceiveExchangeWildPuzzle(res);
}
REPLY_HANDLER(COLLECT_ICONS_UNIVERSAL_EXCHANGE, HandleCollectPuzzleExchangeWildRes)

} // namespace
} // namespace Zandrel
