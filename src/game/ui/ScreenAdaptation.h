#pragma once

#include "game/kernel/Prelude.h"

/// Fits nodes to the screen's shape and notch by their tags; docs/windows.md lists them. Fitting twice compounds.
namespace Zandrel::ScreenAdaptation {

/// The node and all below it, parents first.
void UIAdaptive(const Ref<Node>& obj);
void FixOne(Node& obj);

} // namespace Zandrel::ScreenAdaptation
