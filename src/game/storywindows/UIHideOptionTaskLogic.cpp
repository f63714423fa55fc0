#include "game/storywindows/UIHideOptionTaskLogic.h"

namespace Zandrel {

Shared<HideOptionTaskInfo> UIHideOptionTaskLogic::GetTaskInfoByBigId(int bigBookId) {
    return nullptr;
}

void UIHideOptionTaskLogic::ShowHideOptionReward(const std::string& awardStr, int propTime) {}

void UIHideOptionTaskLogic::AddProgress(int bigBookId, int progress) {}

} // namespace Zandrel
