#include "game/shop/UIGiftLogic.h"

namespace Zandrel {

void UIGiftLogic::InitInBookGiftState() {}

void UIGiftLogic::TriggerInBookGift(const std::string& optionName) {}

} // namespace Zandrel
