#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// The battle pass's box over the reading screen, the float shown when no other offer is.
// TODO(events): idle: it holds nothing until the battle pass runs.
class UIBattlePassFloatingPanel : public UIFloatPanel {};

} // namespace Zandrel
