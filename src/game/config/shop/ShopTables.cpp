// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/shop/ConfigDiamondBank.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/shop/ConfigNewDiamondAdd.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/config/shop/ConfigVirtualCoin.h"

namespace Zandrel {

// Explicitly instantiates `Config::Add` for the shop's list types, so that code which sees only
// its declaration can still link against it. Each instantiation compiles the body for its list,
// which is why the headers of the lists are included in full above.
template void Config::Add(Shared<ConfigInfullList>&, std::string_view);
template void Config::Add(Shared<ConfigGiftList>&, std::string_view);
template void Config::Add(Shared<ConfigGift306List>&, std::string_view);
template void Config::Add(Shared<ConfigVirtualCoinList>&, std::string_view);
template void Config::Add(Shared<ConfigRMoneyShopList>&, std::string_view);
template void Config::Add(Shared<ConfigDiamondBankList>&, std::string_view);
template void Config::Add(Shared<ConfigNewDiamondAddList>&, std::string_view);

} // namespace Zandrel
