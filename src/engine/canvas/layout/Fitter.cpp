/*
 * Components that size or scale their own node from its content, its other side or its parent. A
 * rebuild calls FitSelf for the width first and then for the height, and new sizes go through
 * LayoutPass::Resize so that they do not become the node's own. ShrinkToParent works outside that
 * pass and changes only the scale.
 */
#include "engine/canvas/layout/Fitter.h"

#include "engine/canvas/layout/LayoutPass.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(Fitter)
REGISTER_COMPONENT(AspectFitter)
REGISTER_COMPONENT(ShrinkToParent)

/// Sits on the parent of a shrinking box, whose own size stays when its parent's changes, to tell it of the change.
class ShrinkingChildren : public Component {
    void OnRectChanged() override {
        const Node& node = OwnNode();
        for (int i = 0; i < node.ChildCount(); ++i)
            if (ShrinkToParent* child = node.Child(i)->Peek<ShrinkToParent>()) child->Apply();
    }
};
REGISTER_COMPONENT(ShrinkingChildren)

void Fitter::FitSelf(int axis) {
    if (Fits(axis)) LayoutPass::Resize(OwnNode(), axis, LayoutPass::Measure(OwnNode(), axis).preferred);
}

SizeHint AspectFitter::Measure(int axis) {
    const Vec2 size = OwnNode().Size();
    const EAspectMode driving = axis == 0 ? EAspectMode::WidthFromHeight : EAspectMode::HeightFromWidth;
    // The empty hint has a negative preferred size, which lets a lower-ranked source answer and
    // makes FitSelf leave this axis alone.
    if (m_aspect <= 0 || m_aspectMode != driving) return {};
    return {.preferred = axis == 0 ? size.y * m_aspect : size.x / m_aspect, .rigid = true};
}

void AspectFitter::FitSelf(int axis) {
    if (m_aspectMode == EAspectMode::FitInParent || m_aspectMode == EAspectMode::CoverParent) {
        // FitToParent writes both sides during the width pass, so the height pass has nothing left
        // to do.
        if (axis == 0) FitToParent();
    } else if (const float size = Measure(axis).preferred; size >= 0) {
        LayoutPass::Resize(OwnNode(), axis, size);
    }
}

void AspectFitter::FitToParent() {
    Node& node = OwnNode();
    if (!node.ParentPointer() || m_aspect <= 0) return;
    // Stretched anchors are what tells the node of its parent's changes.
    if (node.AnchorMin() != Vec2{0, 0} || node.AnchorMax() != Vec2{1, 1}) node.FillParent();
    const Vec2 room = node.ParentPointer()->Size();
    // A parent of 400 by 300 and an aspect of 2 give the widths 400 and 600: fitting makes the
    // node 400 by 200, covering makes it 600 by 300.
    const auto [inside, around] = std::minmax({room.x, room.y * m_aspect});
    const float width = m_aspectMode == EAspectMode::FitInParent ? inside : around;
    LayoutPass::Resize(node, 0, width);
    LayoutPass::Resize(node, 1, width / m_aspect);
}

void ShrinkToParent::SetMargin(Vec2 margin) {
    m_margin = margin;
    Apply();
}

void ShrinkToParent::Apply() {
    Node& node = OwnNode();
    Node* parent = node.ParentPointer();
    if (!parent) return;
    // Asked for on each call, so that a new parent gets the component too.
    parent->GetOrAdd<ShrinkingChildren>();
    const Vec2 size = node.Size();
    if (size.x <= 0 || size.y <= 0) return;
    const Vec2 room = parent->Size() - m_margin * 2;
    // With 700 by 500 of room, a box of 700 by 1000 gets the scale 0.5; margins that use up the
    // whole parent give 0.
    const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.f, 1.f);
    if (node.LocalScale().x != scale) node.SetLocalScale({scale, scale, 1});
}

} // namespace Engine
