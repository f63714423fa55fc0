#include "game/events/UIBattlePassFloatingPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBattlePassFloatingPanel)

} // namespace Zandrel
