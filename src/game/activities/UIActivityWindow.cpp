#include "game/activities/UIActivityWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIActivityWindow)

} // namespace Zandrel
