#include "game/kernel/LogicMgr.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/shop/life/LifeGiftData.h"
#include "game/shop/life/LifeGiftLogic.h"

namespace Zandrel {
namespace {

/// The next cycle's boxes; another code changes nothing.
void HandleLifeGiftGetInfo(const LifeGiftGetInfoRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_LifeGiftLogic->ParseInfo(res.lifeGift);
}
REPLY_HANDLER(LIFE_GIFT_GET_INFO, HandleLifeGiftGetInfo)

} // namespace
} // namespace Zandrel
