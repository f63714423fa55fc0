#include "game/kernel/LogicMgr.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/shop/general/GeneralGiftLogic.h"

namespace Zandrel {
namespace {

/// The service's list of general gifts has changed: merged into the fixed gifts.
void HandleUpdateGeneralGift(const UpdateGeneralGiftRes& res) {
    if (res.code == HttpResultCode::SUCCESS) LogicMgr::Get()->m_GeneralGiftLogic->HandleUpdateGift(res.generalGift);
}
REPLY_HANDLER(UPDATE_GENERAL_GIFT, HandleUpdateGeneralGift)

} // namespace
} // namespace Zandrel
