// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/offers/ConfigBreakIce.h"
#include "game/config/offers/ConfigBrokeUp.h"
#include "game/config/offers/ConfigExclusiveGift.h"
#include "game/config/offers/ConfigGeneralGift.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/config/offers/ConfigLifeGift.h"

namespace Zandrel {

// Each of these lines has the compiler generate Config::Add for one table type in this file, so
// that code which sees only the declaration can link to it. The type named is the list or
// dictionary class and not its row. A type may be instantiated this way only once in the program.
template void Config::Add(Shared<ConfigGradientList>&, std::string_view);
template void Config::Add(Shared<ConfigGradientBoxList>&, std::string_view);
template void Config::Add(Shared<ConfigExclusiveGiftList>&, std::string_view);
template void Config::Add(Shared<ConfigLifeGiftDic>&, std::string_view);
template void Config::Add(Shared<ConfigLifeGiftBoxDic>&, std::string_view);
template void Config::Add(Shared<ConfigLifeGiftBoxWeightsList>&, std::string_view);
template void Config::Add(Shared<ConfigBreakIceList>&, std::string_view);
template void Config::Add(Shared<ConfigBrokeUpList>&, std::string_view);
// The four kinds share one list template but are distinct types, so each needs its own
// instantiation.
template void Config::Add(Shared<ConfigGeneralGiftCommonList>&, std::string_view);
template void Config::Add(Shared<ConfigGeneralGiftCyclicList>&, std::string_view);
template void Config::Add(Shared<ConfigGeneralGiftOnceList>&, std::string_view);
template void Config::Add(Shared<ConfigGeneralGiftOperateList>&, std::string_view);

} // namespace Zandrel
