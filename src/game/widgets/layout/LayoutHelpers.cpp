/*
 * Recomputes sizes and positions in each frame from the nodes they depend on, and writes them only
 * when they differ. The two size helpers share `SetSizeDeltaAlong`, which changes one axis and
 * leaves the other as it was.
 */
#include "game/widgets/layout/LayoutHelpers.h"

namespace Zandrel {

REGISTER_COMPONENT(ContentHeightFitter)
REGISTER_COMPONENT(UILayoutExpand)
REGISTER_COMPONENT(TransformFollowSlot)
REGISTER_COMPONENT(RaycastTargetOrientation)

namespace {

void SetSizeDeltaAlong(Node& node, int axis, float length) {
    Vec2 delta = node.SizeDelta();
    // `exchange` stores the new length and returns the old one, so both are compared in one step.
    if (std::exchange(delta[axis], length) != length) node.SetSizeDelta(delta);
}

} // namespace

void ContentHeightFitter::OnFrame() {
    float height = 0;
    for (const auto& child : OwnNode().OwnedChildren()) height += child->SizeDelta().y;
    SetSizeDeltaAlong(OwnNode(), 1, height);
}

void UILayoutExpand::OnFrame() {
    isWidth ? SyncWidth() : SyncHeight();
}

void UILayoutExpand::SyncWidth() {
    Sync(0);
}

void UILayoutExpand::SyncHeight() {
    Sync(1);
}

void UILayoutExpand::Sync(int axis) {
    if (!parRect) return;
    // In a parent 500 wide, other active children of 120 and 80 leave 300. The rest goes below
    // zero if they take more than there is.
    float rest = parRect->Size()[axis];
    for (const auto& child : parRect->OwnedChildren())
        if (child->IsActiveSelf() && child.get() != &OwnNode()) rest -= child->Size()[axis];
    SetSizeDeltaAlong(OwnNode(), axis, rest);
}

void TransformFollowSlot::OnFrame() {
    if (target && target->Position() != OwnNode().Position()) OwnNode().SetPosition(target->Position());
}

} // namespace Zandrel
