/*
 * Registers the component, which carries one field and no logic.
 */
#include "game/widgets/FadeSymbol.h"

namespace Zandrel {

REGISTER_COMPONENT(FadeSymbol)

} // namespace Zandrel
