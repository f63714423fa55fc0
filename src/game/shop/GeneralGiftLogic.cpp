#include "game/shop/GeneralGiftLogic.h"

namespace Zandrel {

void GeneralGiftLogic::ParseGift(const List<GeneralGift>& gifts) {}

Shared<DataGeneralGift> GeneralGiftLogic::GetDataGeneralGift(int giftId) const {
    return {};
}

void GeneralGiftLogic::HandleUserLayerChange() {}

} // namespace Zandrel
