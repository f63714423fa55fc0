#include "game/ads/AdFreeUILogic.h"

namespace Zandrel {

void AdFreeUILogic::CheckAdFreePrivilegeShow() {}

} // namespace Zandrel
