// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/story/ConfigAdaptiveRead.h"
#include "game/config/story/ConfigOptionFB.h"

namespace Zandrel {

template void Config::Add(Shared<ConfigOptionFBList>&, std::string_view);
template void Config::Add(Shared<ConfigAdaptiveReadList>&, std::string_view);

} // namespace Zandrel
