// The puzzle gift's draw (281): the pack that this run of the gift offers.

#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

void HandlePuzzleGiftRandomRes(const PuzzleGiftRandomResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_PuzzleGiftLogic->OnDrawn(res);
}
REPLY_HANDLER(PUZZLE_GIFT_RANDOM, HandlePuzzleGiftRandomRes)

} // namespace
} // namespace Zandrel
