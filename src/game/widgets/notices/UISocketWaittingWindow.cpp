/*
 * Registers the window, which inherits all its behaviour.
 */
#include "game/widgets/notices/UISocketWaittingWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UISocketWaittingWindow)

} // namespace Zandrel
