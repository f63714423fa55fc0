/*
 * Registers the settings component; it has no other code here.
 */
#include "game/tester/DebugStartor.h"

namespace Zandrel {

REGISTER_COMPONENT(DebugStartor)

} // namespace Zandrel
