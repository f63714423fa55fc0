/*
 * Hit-tests a local point against the node's rectangle grown by the margin on all sides; switched
 * off, it takes nothing.
 */
#include "engine/canvas/TouchArea.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(TouchArea)

bool TouchArea::TakesTouchAt(Vec2 local) const {
    const Rect rect = OwnNode().LocalRect();
    const Vec2 margin{m_touchMargin, m_touchMargin};
    return m_takesTouches && Rect{rect.min - margin, rect.max + margin}.Contains(local);
}

} // namespace Engine
