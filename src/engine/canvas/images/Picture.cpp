/*
 * Supplies what pictures share: scale modes, size hints for layouts and rounded corners.
 * KeepAspect shrinks the rectangle in ShownRect, while Cover shrinks the texture part in ShownUv,
 * both by FittedShare and ShrinkAround. NativeSizeChanged has the mesh rebuilt and, where a layout
 * is concerned, the layout too.
 */
#include "engine/canvas/images/Picture.h"

#include "engine/canvas/layout/LayoutPass.h"
#include "engine/gfx/DrawList.h"

namespace Engine {
namespace {

bool HasArea(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

/// The share of each side of `outer` that the largest rectangle of the shape of `inner` covers.
Vec2 FittedShare(Vec2 inner, Vec2 outer) {
    // Without an area there is no shape to fit, so the whole is kept and nothing is divided by
    // zero.
    if (!HasArea(inner) || !HasArea(outer)) return {1, 1};
    // An inner 100 by 50 in an outer 200 by 200 scales by 2 and covers {1, 0.5}.
    const float scale = std::min(outer.x / inner.x, outer.y / inner.y);
    return {inner.x * scale / outer.x, inner.y * scale / outer.y};
}

Rect ShrinkAround(const Rect& rect, Vec2 share, Vec2 pivot) {
    const Vec2 size = rect.Size() * share;
    // The pivot shares out the spare room: 0 leaves it all beyond the maximum, 0.5 splits it
    // evenly.
    return Rect::FromSize(rect.min + (rect.Size() - size) * pivot, size);
}

} // namespace

void Picture::SetScaleMode(EScaleMode mode) {
    if (Change(m_scaleMode, mode)) Layout::MarkDirty(OwnNode());
}

void Picture::SetNativeSize() {
    if (!HasArea(NativeSize())) return;
    Node& node = OwnNode();
    // Anchors that lie apart would tie the size to the parent's.
    node.SetAnchors(node.AnchorMin(), node.AnchorMin());
    node.SetSize(NativeSize());
}

SizeHint Picture::Measure(int axis) {
    const Vec2 native = NativeSize();
    if (!HasArea(native)) return {};
    if (m_scaleMode == EScaleMode::Stretch) return {.preferred = native[axis], .rigid = true};
    // The height follows the node's present width, so that must be settled first: 300 wide with a
    // native 200 by 100 asks for 150.
    if (axis == 1) return {.preferred = OwnNode().Size().x * native.y / native.x};
    const float ownHeight = LayoutPass::OwnSize(OwnNode(), 1);
    return {.preferred = ownHeight > 0 ? ownHeight * native.x / native.y : native.x};
}

Rect Picture::ShownRect() const {
    const Rect rect = OwnNode().LocalRect();
    if (m_scaleMode != EScaleMode::KeepAspect) return rect;
    return ShrinkAround(rect, FittedShare(NativeSize(), rect.Size()), OwnNode().Pivot());
}

Rect Picture::ShownUv(const Rect& uv) const {
    if (m_scaleMode != EScaleMode::Cover) return uv;
    // The roles are swapped here: the node's shape is fitted into the picture, so a square node
    // shows the middle half of one twice as wide as high.
    return ShrinkAround(uv, FittedShare(OwnNode().Size(), NativeSize()), {0.5f, 0.5f});
}

void Picture::Draw(DrawList& list, Color tint) {
    if (m_radius <= 0) return Graphic::Draw(list, tint);
    const Affine& matrix = OwnNode().WorldMatrix();
    const Rect world = matrix.Apply(ShownRect());
    GetMesh(); // A fault in the build must not leave the clip behind.
    // The radius is scaled by the x axis alone and stops at half the shorter side: 100 on a 60 by
    // 60 square becomes 30, a disc.
    list.PushClip(world, std::min({m_radius * matrix.xAxis.Length(), world.Width() / 2, world.Height() / 2}));
    Graphic::Draw(list, tint);
    list.PopClip();
}

void Picture::NativeSizeChanged() {
    MarkMeshDirty();
    if (Layout::IsInGroup(OwnNode()) || OwnNode().Peek<LayoutComponent>()) Layout::MarkDirty(OwnNode());
}

void Picture::OnActivated() {
    NativeSizeChanged();
}

void Picture::OnDeactivated() {
    NativeSizeChanged();
}

} // namespace Engine
