/*
 * Accepts gift tables, purchases and layer changes without acting on them; a lookup returns an
 * empty pointer.
 */
#include "game/shop/GeneralGiftLogic.h"

namespace Zandrel {

void GeneralGiftLogic::ParseGift(const List<GeneralGift>& gifts) {}

Shared<DataGeneralGift> GeneralGiftLogic::GetDataGeneralGift(int giftId) const {
    return {};
}

void GeneralGiftLogic::BuyGeneralGiftCallBack(int giftId, int subId) {}
void GeneralGiftLogic::HandleUserLayerChange() {}

} // namespace Zandrel
