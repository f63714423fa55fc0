#include "game/activities/TaskCenterLogic.h"

namespace Zandrel {

void TaskCenterLogic::ParseSigninInfo(const Shared<SevenDaySignIn>& info) {}

void TaskCenterLogic::ParseTaskInfo(const std::string& json) {}

} // namespace Zandrel
