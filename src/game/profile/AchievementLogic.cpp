#include "game/profile/AchievementLogic.h"

namespace Zandrel {

void AchievementLogic::ParseInfo(const std::string& json) {}

} // namespace Zandrel
