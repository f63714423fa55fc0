// The tables of this folder, made for the configuration.

#include "game/config/activities/ConfigActivity.h"
#include "game/config/activities/ConfigBattlePass.h"
#include "game/config/activities/ConfigOnlineTime.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/config/core/TableMaking.h"

namespace Zandrel {

template void Config::Add(Shared<ConfigActivityList>&, std::string_view);
template void Config::Add(Shared<ConfigBattlePassList>&, std::string_view);
template void Config::Add(Shared<ConfigPuzzlePropList>&, std::string_view);
template void Config::Add(Shared<ConfigWheelGiftList>&, std::string_view);
template void Config::Add(Shared<ConfigOnlineTimeList>&, std::string_view);

} // namespace Zandrel
