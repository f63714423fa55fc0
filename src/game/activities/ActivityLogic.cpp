#include "game/activities/ActivityLogic.h"

namespace Zandrel {

bool ActivityLogic::HaveRedPoint() {
    return false;
}

bool ActivityLogic::IsShow() {
    return false;
}

int ActivityLogic::GetEndTime() {
    return 0;
}

void CustomActivityLogic::AddProcess(const List<int>& param) {}

bool CustomActivityLogic::IsFinish() {
    return false;
}

bool CustomActivityLogic::IsValid() {
    return false;
}

Shared<DataCustomActivity> CustomActivityLogic::GetValid() {
    return nullptr;
}

} // namespace Zandrel
