#include "game/tester/DebugTools.h"

namespace Zandrel {

void DebugTools::ShowDebug(bool shown) {}

} // namespace Zandrel
