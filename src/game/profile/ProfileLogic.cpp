#include "game/profile/ProfileLogic.h"

namespace Zandrel {

void ProfileLogic::RefreshRedPoint() {}

} // namespace Zandrel
