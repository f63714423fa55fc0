// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/config/wardrobe/ConfigWardrobeItemDiscount.h"
#include "game/config/wardrobe/ConfigWardrobeMenu.h"
#include "game/config/wardrobe/ConfigWardrobeParam.h"

namespace Zandrel {

// Add is instantiated per table class, not per row type. The male, female and common tables share
// one row struct and still need a line each, and the parameter table needs its own although it
// adds nothing to its base class. A line can go only when nothing adds that table.
template void Config::Add(Shared<ConfigWardrobeItemMaleDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeItemFemaleDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeItemCommonDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeItemDiscountDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeMenuList>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeParamDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeStyleDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeTagDic>&, std::string_view);
template void Config::Add(Shared<ConfigWardrobeGuideDic>&, std::string_view);

} // namespace Zandrel
