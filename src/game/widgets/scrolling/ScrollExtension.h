#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Zandrel {

namespace ScrollExtension {

/// Moves the content so that the element stands at the top of the view, or `offsetY` above that.
void JumpToTarget(const Ref<ScrollView>& view, const Ref<Node>& targetElement, float offsetY = 0);

} // namespace ScrollExtension

} // namespace Zandrel
