// The tables of this folder, made for the configuration.

#include "game/config/ads/ConfigAdFree.h"
#include "game/config/ads/ConfigAdShop.h"
#include "game/config/ads/ConfigBaseAd.h"
#include "game/config/core/TableMaking.h"

namespace Zandrel {

template void Config::Add(Shared<ConfigVideoRewardList>&, std::string_view);
template void Config::Add(Shared<ConfigAdShopList>&, std::string_view);
template void Config::Add(Shared<ConfigBaseAdList>&, std::string_view);
template void Config::Add(Shared<ConfigAdFreeDic>&, std::string_view);

} // namespace Zandrel
