/*
 * Builds the mesh of a sprite or plain rectangle and tells layouts its size. BuildMesh lays out
 * the full picture, sliced or not, and KeepFilledPart then cuts it down with MeshCut. A new sprite
 * or type goes through NativeSizeChanged, as it can alter what Measure returns.
 */
#include "engine/canvas/images/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/images/MeshCut.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

void KeepFilledPart(Mesh& mesh, const Rect& rect, EFillMethod method, float amount, float angle) {
    const float sweep = amount * 360;
    // For x from 0 to 100 and an amount of 0.25, fromMin is at 25 and fromMax at 75: FromLeft
    // keeps what is below 25, FromRight what is above 75.
    const Vec2 fromMin = Lerp(rect.min, rect.max, amount), fromMax = Lerp(rect.max, rect.min, amount);
    switch (method) {
        case EFillMethod::FromLeft: return MeshCut::KeepSide(mesh, fromMin, {-1, 0});
        case EFillMethod::FromRight: return MeshCut::KeepSide(mesh, fromMax, {1, 0});
        case EFillMethod::FromBottom: return MeshCut::KeepSide(mesh, fromMin, {0, -1});
        case EFillMethod::FromTop: return MeshCut::KeepSide(mesh, fromMax, {0, 1});
        case EFillMethod::Clockwise: return MeshCut::KeepSector(mesh, rect.Center(), angle, sweep);
        // Sectors run clockwise, so this one begins at its far end: a quarter filled from 90
        // degrees covers 0 to 90.
        case EFillMethod::Anticlockwise: return MeshCut::KeepSector(mesh, rect.Center(), angle - sweep, sweep);
    }
}

} // namespace

REGISTER_COMPONENT(Image)

// An image goes with its window, and the window's pictures need not wait for it to come back.
Image::~Image() {
    if (m_sprite && m_sprite->texture) m_sprite->texture->LetGo();
}

void Image::OnCreated() {
    const Node& node = OwnNode();
    // A size delta or anchors that lie apart mean the node has been given a size, which must not
    // be overwritten. A layout sets the size itself, so its nodes are left alone too.
    const bool unsized = node.SizeDelta() == Vec2() && node.AnchorMin() == node.AnchorMax();
    const Node* parent = node.ParentPointer();
    const bool laidOut = node.Peek<LayoutComponent>() || (parent && parent->Peek<LayoutGroup>());
    if (unsized && !laidOut) SetNativeSize();
}

void Image::SetSprite(Shared<Sprite> sprite) {
    if (Change(m_sprite, sprite)) NativeSizeChanged();
}

void Image::SetType(EImageType type) {
    if (Change(m_type, type)) NativeSizeChanged();
}

bool Image::IsSliced() const {
    return m_sprite && m_type != EImageType::Simple && !m_sprite->border.IsZero();
}

Vec2 Image::NativeSize() const {
    return m_sprite ? m_sprite->Size() * (Canvas::UnitsPerWorldUnit / m_sprite->pixelsPerUnit) : Vec2();
}

SizeHint Image::Measure(int axis) {
    // Unlike a plain stretched picture, a sliced one is not marked rigid, and its scale mode plays
    // no part here.
    return IsSliced() ? SizeHint{.preferred = NativeSize()[axis]} : Picture::Measure(axis);
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect rect = ShownRect();
    if (m_fillAmount <= 0 || rect.IsEmpty()) return;
    mesh.texture = m_sprite ? m_sprite->texture : nullptr;
    if (IsSliced()) {
        const float unitsPerPixel = Canvas::UnitsPerWorldUnit / m_sprite->pixelsPerUnit;
        mesh.AddSliced(*m_sprite, rect, GetColor(), m_borderScale * unitsPerPixel, m_fillCenter);
    } else {
        mesh.AddRect(rect, m_sprite ? ShownUv(m_sprite->Uv()) : Rect{{0, 0}, {1, 1}}, GetColor());
    }
    // Cutting after the build leaves the texture coordinates in place, so the picture is uncovered
    // and not squeezed.
    if (m_fillAmount < 1) KeepFilledPart(mesh, rect, m_fillMethod, m_fillAmount, m_fillAngle);
}

} // namespace Engine
