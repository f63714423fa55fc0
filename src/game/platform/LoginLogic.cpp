#include "game/platform/LoginLogic.h"

namespace Zandrel {

void LoginLogic::Reload() {}

} // namespace Zandrel
