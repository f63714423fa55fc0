#include "game/activities/UITaskCenterWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UITaskCenterWindow)

} // namespace Zandrel
