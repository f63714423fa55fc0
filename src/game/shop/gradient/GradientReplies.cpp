// The ladder's two replies: a renewed cycle, and the awards of a free package.

#include "game/kernel/LogicMgr.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/shop/gradient/GradientLogic.h"

namespace Zandrel {
namespace {

Ref<GradientLogic> Logic() {
    return LogicMgr::Get() ? LogicMgr::Get()->m_GradientLogic : Ref<GradientLogic>();
}

void HandleGetGradientGiftInfoRes(const GetGradientGiftInfoResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto logic = Logic())
        logic->HandleGetGradientGiftInfoRes(res.num, res.buyDate, res.startDate, res.cycleDays);
}
REPLY_HANDLER(HANDLE_GET_GRADIENT_GIFT_INFO, HandleGetGradientGiftInfoRes)

// A refused claim leaves the ladder where it was.
void HandleGetGradientGiftAwardRes(const GetGradientGiftAwardResDef& res, const GetGradientGiftAwardReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto logic = Logic();
    if (!logic) return;
    logic->SetPrizes(req.giftNum, res.boxAward, res.baseAward, res._pt);
    logic->OnBoughtBack();
}
REPLY_HANDLER(HANDLE_GET_GRADIENT_GIFT_AWARD, HandleGetGradientGiftAwardRes)

} // namespace
} // namespace Zandrel
