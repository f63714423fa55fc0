// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/config/tasks/ConfigBonusReward.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "game/config/tasks/ConfigInvite.h"
#include "game/config/tasks/ConfigLimitTask.h"

namespace Zandrel {

// Instantiates Config::Add for the table types of this folder, so that code which sees only the
// template's declaration can link to it. The instantiations need the complete table types, hence
// the includes above; a new table needs its own line here.
template void Config::Add(Shared<ConfigInviteList>&, std::string_view);
template void Config::Add(Shared<ConfigInviteTaskList>&, std::string_view);
template void Config::Add(Shared<ConfigLimitTaskList>&, std::string_view);
template void Config::Add(Shared<ConfigBonusRewardDic>&, std::string_view);
template void Config::Add(Shared<ConfigDailyTaskList>&, std::string_view);
template void Config::Add(Shared<ConfigAchievementNewList>&, std::string_view);

} // namespace Zandrel
