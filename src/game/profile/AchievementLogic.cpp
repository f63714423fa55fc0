#include "game/profile/AchievementLogic.h"

namespace Zandrel {

void AchievementLogic::ParseInfo(const std::string& json) {}

void AchievementLogic::UpdateProgress(int taskKey, int num, const List<int>& parameters) {}

} // namespace Zandrel
