#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// The diamond bank's savings over the reading screen.
// TODO(shop): idle: it holds nothing until the diamond bank runs.
class UIDiamondBankFloatPanel : public UIFloatPanel {};

} // namespace Zandrel
