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

int UIGiftLogic::GetLimitBoughtCount() {
    return 0;
}

bool UIGiftLogic::IsLimitGiftCanTrigger() {
    return false;
}

bool UIGiftLogic::TriggerLimitGift(int triggerType, Action<> onReply, const std::string& optionId) {
    return false;
}

void UIGiftLogic::RefreshShow() {}

void UIGiftLogic::ParseGiftInfo(const std::string& json) {}

} // namespace Zandrel
