// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/config/signin/ConfigSevenDaySigninLevel.h"
#include "game/config/signin/ConfigSignInReward.h"

namespace Zandrel {

// Explicitly instantiates `Config::Add` for the sign-in list types, which puts the compiled code
// for them into this unit. A caller that sees only the declaration of `Add` links against these,
// so a further list type used that way needs its own line.
template void Config::Add(Shared<ConfigSignInRewardList>&, std::string_view);
template void Config::Add(Shared<ConfigSevenDaySingInList>&, std::string_view);
template void Config::Add(Shared<ConfigSevenDaySignInLoopList>&, std::string_view);
template void Config::Add(Shared<ConfigSevenDaySigninLevelList>&, std::string_view);
template void Config::Add(Shared<ConfigMonthlyAccumList>&, std::string_view);
template void Config::Add(Shared<ConfigMonthlyAccumExtraList>&, std::string_view);
template void Config::Add(Shared<ConfigMonthlyAccumGroupList>&, std::string_view);

} // namespace Zandrel
