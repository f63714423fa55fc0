// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/profile/ConfigProp.h"

namespace Zandrel {

// Generates the code of Config::Add for the profile tables, one instantiation for each list class.
// These lines run nothing by themselves: a table is added only when some code calls the matching
// Add.
template void Config::Add(Shared<ConfigPropList>&, std::string_view);
template void Config::Add(Shared<ConfigPropUsageList>&, std::string_view);
template void Config::Add(Shared<ConfigFrameList>&, std::string_view);
template void Config::Add(Shared<ConfigPlayerLevelExpList>&, std::string_view);
template void Config::Add(Shared<ConfigPlayerLevelList>&, std::string_view);
template void Config::Add(Shared<ConfigPlayerLevelUnlockList>&, std::string_view);
template void Config::Add(Shared<ConfigHeadSculptureList>&, std::string_view);

} // namespace Zandrel
