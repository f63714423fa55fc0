/*
 * Folds its settings into the inherited state: alpha 0.5 inside 0.5 leaves 0.25, and a flag
 * already off stays off.
 */
#include "engine/canvas/Group.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Group)

void Group::Affect(CanvasState& state) const {
    state.tint.a *= m_alpha;
    state.takesTouches &= m_takesTouches;
    state.interactable &= m_interactable;
}

} // namespace Engine
