/*
 * Works out sizes and matrices from anchors, pivot, size delta, anchored position, scale and
 * rotation. Setters store a value and, if it differs, report through Moved, or through Reshaped
 * where the size depends on it. Sizes are pushed down the tree at once, while world matrices are
 * marked stale and computed when read.
 */
#include "engine/scene/Loop.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr Vec2 One{1, 1};

} // namespace

// Takes the point between the anchors at the fraction given by the node's own pivot. In a parent
// 200 wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0.25 give (0.25 - 0.5) * 200 = -50.
Vec2 Node::AnchorPoint() const {
    if (!m_parent) return {};
    return (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot) * m_parent->m_size;
}

Vec2 Node::AnchorSpan() const {
    return m_parent ? (m_anchorMax - m_anchorMin) * m_parent->m_size : Vec2();
}

void Node::InvalidateWorld() {
    // A stale node has only stale descendants.
    if (std::exchange(m_worldStale, true)) return;
    for (const auto& child : m_children) child->InvalidateWorld();
}

void Node::Moved() {
    InvalidateWorld();
    MarkChanged();
}

void Node::Reshaped() {
    Moved();
    const Vec2 size = AnchorSpan() + m_sizeDelta;
    // With the size unchanged, children need no more than the stale mark that Moved has passed
    // down. Otherwise they are reshaped before this node's hook runs.
    if (std::exchange(m_size, size) == size) return;
    for (int i = 0; i < ChildCount(); ++i) m_children[i]->Reshaped();
    Tell(&Component::OnRectChanged);
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + m_anchoredPosition, m_z};
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_z, position.z) != position.z) Moved();
    SetAnchoredPosition(position.XY() - AnchorPoint());
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) Moved();
}

void Node::SetLocalRotation(Vec3 degrees) {
    if (std::exchange(m_rotation, degrees) != degrees) Moved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    Reshaped();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(m_pivot, pivot) == pivot) return;
    Moved();
    // The size stays, but LocalRect shifts with the pivot.
    Tell(&Component::OnRectChanged);
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_anchoredPosition, position) != position) Moved();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_sizeDelta, delta) != delta) Reshaped();
}

Vec2 Node::OffsetMin() const {
    return m_anchoredPosition - m_sizeDelta * m_pivot;
}

Vec2 Node::OffsetMax() const {
    return m_anchoredPosition + m_sizeDelta * (One - m_pivot);
}

// Keeps the upper right corner. With size delta 100, pivot 0.5 and position 0, an offset of -30
// gives delta 50 + 30 = 80 and position -30 + 40 = 10, so OffsetMax is still 50.
void Node::SetOffsetMin(Vec2 offset) {
    const Vec2 delta = OffsetMax() - offset;
    SetAnchoredPosition(offset + delta * m_pivot);
    SetSizeDelta(delta);
}

void Node::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    SetAnchoredPosition(min + (offset - min) * m_pivot);
    SetSizeDelta(offset - min);
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpan().x, m_sizeDelta.y});
}

void Node::SetHeight(float height) {
    SetSizeDelta({m_sizeDelta.x, height - AnchorSpan().y});
}

void Node::FillParent() {
    SetAnchors({}, One);
    SetAnchoredPosition({});
    SetSizeDelta({});
}

Affine Node::LocalMatrix() const {
    Vec2 scale = m_scale.XY();
    // A tilt narrows the other axis: 60 degrees about y halves the width.
    if (m_rotation.y != 0) scale.x *= std::cos(m_rotation.y * DegreesToRadians);
    if (m_rotation.x != 0) scale.y *= std::cos(m_rotation.x * DegreesToRadians);
    return Affine::Place(LocalPosition().XY(), m_rotation.z, scale);
}

const Affine& Node::WorldMatrix() const {
    // Refreshes stale ancestors first, so no fresh node lies below a stale one; InvalidateWorld
    // relies on this to stop early.
    if (std::exchange(m_worldStale, false))
        m_world = m_parent ? m_parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    return m_world;
}

Vec3 Node::Position() const {
    float z = 0;
    for (const Node* node = this; node; node = node->m_parent) z += node->m_z;
    return {WorldMatrix().origin, z};
}

// Z adds up along the ancestors unscaled, so to reach 5 under a parent at 3 the node stores 2.
void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? Vec3(m_parent->ToLocal(position.XY()), position.z - m_parent->Position().z) : position);
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {ToWorld(min), ToWorld({min.x, max.y}), ToWorld(max), ToWorld({max.x, min.y})};
}

} // namespace Engine
