#include "game/storywindows/UIHideOptionTaskLogic.h"

namespace Zandrel {

Shared<HideOptionTaskInfo> UIHideOptionTaskLogic::GetTaskInfoByBigId(int bigBookId) {
    return nullptr;
}

} // namespace Zandrel
