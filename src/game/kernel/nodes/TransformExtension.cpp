/*
 * Changes a node's placement through the node's own accessors. A setter for a single component
 * reads the current vector, swaps that component through With and writes the whole vector back, so
 * the others keep their values. World rotation is the exception: it is turned into a local one
 * from the ancestors' angles. No state is held here, and the node must not be null, as it is used
 * unchecked.
 */
#include "game/kernel/nodes/TransformExtension.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

namespace {

// The enumerators count from 0 because With uses them directly as the index into a vector.
enum EAxis { X, Y, Z };

// Takes the vector by value, so the change is made on a copy and reaches the node only when the
// caller sets the result. A template, so that it serves whatever vector type an accessor gives.
template <class Vector>
Vector With(Vector vector, EAxis axis, float value) {
    vector[axis] = value;
    return vector;
}

// Adds up local angles, axis by axis, from the root down to this node. The null parent above the
// root ends the recursion with zero.
Vec3 WorldRotation(const Ref<Node>& node) {
    return node ? WorldRotation(node->Parent()) + node->LocalRotation() : Vec3();
}

} // namespace

Ref<Node> TransformExtension::AsFirstSibling(const Ref<Node>& node) {
    node->SetAsFirstSibling();
    return node;
}

Ref<Node> TransformExtension::LocalPosition(const Ref<Node>& node, Vec3 position) {
    node->SetLocalPosition(position);
    return node;
}

Ref<Node> TransformExtension::LocalPositionX(const Ref<Node>& node, float x) {
    node->SetLocalPosition(With(node->LocalPosition(), X, x));
    return node;
}

Ref<Node> TransformExtension::LocalPositionY(const Ref<Node>& node, float y) {
    node->SetLocalPosition(With(node->LocalPosition(), Y, y));
    return node;
}

Ref<Node> TransformExtension::LocalPositionZ(const Ref<Node>& node, float z) {
    node->SetLocalPosition(With(node->LocalPosition(), Z, z));
    return node;
}

Ref<Node> TransformExtension::LocalScale(const Ref<Node>& node, float scale) {
    node->SetLocalScale(scale);
    return node;
}

Ref<Node> TransformExtension::LocalScale(const Ref<Node>& node, float x, float y) {
    // Reads z back from the node, so a flat scale leaves the depth as it was.
    node->SetLocalScale({x, y, node->LocalScale().z});
    return node;
}

Ref<Node> TransformExtension::LocalScale(const Ref<Node>& node, float x, float y, float z) {
    node->SetLocalScale({x, y, z});
    return node;
}

Ref<Node> TransformExtension::LocalScale(const Ref<Node>& node, Vec3 scale) {
    node->SetLocalScale(scale);
    return node;
}

Ref<Node> TransformExtension::LocalScaleX(const Ref<Node>& node, float x) {
    node->SetLocalScale(With(node->LocalScale(), X, x));
    return node;
}

Ref<Node> TransformExtension::LocalScaleY(const Ref<Node>& node, float y) {
    node->SetLocalScale(With(node->LocalScale(), Y, y));
    return node;
}

Ref<Node> TransformExtension::Position(const Ref<Node>& node, Vec3 position) {
    node->SetPosition(position);
    return node;
}

Ref<Node> TransformExtension::PositionX(const Ref<Node>& node, float x) {
    node->SetPosition(With(node->Position(), X, x));
    return node;
}

Ref<Node> TransformExtension::PositionY(const Ref<Node>& node, float y) {
    node->SetPosition(With(node->Position(), Y, y));
    return node;
}

Ref<Node> TransformExtension::Rotation(const Ref<Node>& node, Vec3 degrees) {
    // The ancestors' sum is taken off because they add it again: with parents at 30 and 15 degrees
    // about z, asking for 90 stores 45.
    node->SetLocalRotation(degrees - WorldRotation(node->Parent()));
    return node;
}

void TransformExtension::SetText(const Ref<Node>& node, const std::string& text) {
    // The node must carry a Label, since the result of Get is used at once.
    node->Get<Label>()->SetText(text);
}

Ref<Node> RectTransformExtension::Top(const Ref<Node>& node, float inset) {
    // Offsets grow upwards, so an inset of 20 is stored as -20; the right edge in x is kept.
    node->SetOffsetMax(With(node->OffsetMax(), Y, -inset));
    return node;
}

Ref<Node> RectTransformExtension::AnchorPosX(const Ref<Node>& node, float x) {
    node->SetAnchoredPosition(With(node->AnchoredPosition(), X, x));
    return node;
}

Ref<Node> RectTransformExtension::AnchorPosY(const Ref<Node>& node, float y) {
    node->SetAnchoredPosition(With(node->AnchoredPosition(), Y, y));
    return node;
}

Ref<Node> RectTransformExtension::SetSizeWidth(const Ref<Node>& node, float width) {
    node->SetSizeDelta(With(node->SizeDelta(), X, width));
    return node;
}

Ref<Node> RectTransformExtension::SetSizeHeight(const Ref<Node>& node, float height) {
    node->SetSizeDelta(With(node->SizeDelta(), Y, height));
    return node;
}

} // namespace Zandrel
