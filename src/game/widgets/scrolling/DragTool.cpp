/*
 * Drags a node by keeping the distance between it and the finger that was measured when the drag
 * began. Movement is worked out in world space, and the optional limit is then applied in local
 * space. The limit relies on the canvas size read at the start, so a subclass that replaces that
 * step must fill in the size itself.
 */
#include "game/widgets/scrolling/DragTool.h"

#include "engine/canvas/Canvas.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(DragTool)

void DragTool::OnStarted() {
    if (!touchSceneNode) touchSceneNode = GetNode();
    InitRate();
}

void DragTool::InitRate() {
    const Ref<Canvas> canvas = Canvas::Of(OwnNode());
    // Without a canvas the size stays 0, and the drag handlers get no point to move to.
    if (!canvas) return;
    m_fRectWidth = canvas->OwnNode().Size().x;
    m_fRectHeight = canvas->OwnNode().Size().y;
}

std::optional<Vec2> DragTool::WorldPointOf(const PointerEvent& event) const {
    const Ref<Canvas> canvas = Canvas::Of(OwnNode());
    return canvas ? std::optional(canvas->ScreenToWorld(event.position)) : std::nullopt;
}

void DragTool::OnBeginDrag(const PointerEvent& event) {
    m_bIsDragging = true;
    // Keeps the node from jumping to the finger: a node at (5, 5) touched at (3, 4) keeps an
    // offset of (2, 1).
    if (const auto point = WorldPointOf(event)) offsetPos = touchSceneNode->Position().XY() - *point;
}

void DragTool::OnDrag(const PointerEvent& event) {
    if (const auto point = WorldPointOf(event))
        touchSceneNode->SetPosition({*point + offsetPos, touchSceneNode->Position().z});
    if (m_bIsLimit) RestrictMoveInWindow(touchSceneNode);
}

void DragTool::OnEndDrag(const PointerEvent& event) {
    m_bIsDragging = false;
    offsetPos = {};
}

void DragTool::RestrictMoveInWindow(const Ref<Node>& node) {
    const auto [left, right, bottom, top] = movePos;
    // Half of the notch height is taken off at both top and bottom.
    const int notch = UI::Get() ? UI::Get()->GetNotchHeight()[0] / 2 : 0;
    Vec3 position = node->LocalPosition();
    // On a canvas 1080 wide with margins of 20 left and 30 right, x stays from -520 to 510. The
    // upper bound is applied last, so it wins if the margins leave no room.
    position.x = std::min(std::max(position.x, left - m_fRectWidth / 2), m_fRectWidth / 2 - right);
    position.y = std::min(std::max(position.y, bottom + notch - m_fRectHeight / 2), m_fRectHeight / 2 - top - notch);
    node->SetLocalPosition(position);
}

} // namespace Zandrel
