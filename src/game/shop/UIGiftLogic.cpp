#include "game/shop/UIGiftLogic.h"

namespace Zandrel {

void UIGiftLogic::InitInBookGiftState() {}

void UIGiftLogic::TriggerInBookGift(const std::string& optionName) {}

bool UIGiftLogic::IsLimitGiftEnable() {
    return false;
}

bool UIGiftLogic::IsLimitGiftLimit() {
    return false;
}

} // namespace Zandrel
