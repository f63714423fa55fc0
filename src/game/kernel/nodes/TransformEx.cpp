/*
 * Moves nodes to new parents, shifts pivots, sets or fades alpha below a node, and empties or
 * lists subtrees. Both reparenting methods share `Reparent` and differ only in the local position
 * they pass. Two of the removals hand children to the resource loader, last child first.
 */
#include "game/kernel/nodes/TransformEx.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

namespace {

void Reparent(const Ref<Node>& node, const Ref<Node>& parent, bool keepWorldPlacement, Vec3 localPosition) {
    // The parent changes first, because the local values set below are relative to the new one.
    node->SetParent(parent, keepWorldPlacement);
    if (!keepWorldPlacement) node->SetLocalRotation({});
    node->SetLocalPosition(localPosition);
    node->SetLocalScale(1);
}

List<Ref<Node>> ChildrenFromLast(const Ref<Node>& node) {
    // This list is a copy, so children that leave the node do not disturb the caller's loop.
    const List<Ref<Node>> children = node->Children();
    return {children.rbegin(), children.rend()};
}

} // namespace

void TransformEx::SetParent2(const Ref<Node>& node, const Ref<Node>& parent, bool keepWorldPlacement) {
    Reparent(node, parent, keepWorldPlacement, {});
}

void TransformEx::SetParent3(const Ref<Node>& node, const Ref<Node>& parent, bool keepWorldPlacement) {
    // The position is read before the parent changes. A node at world (3, 4, 0) gets local (3, 4,
    // 0), wherever the new parent stands.
    Reparent(node, parent, keepWorldPlacement, node->Position());
}

void TransformEx::UpdatePivot(const Ref<Node>& node, Vec2 pivot) {
    // Needs the old pivot, so it comes before the change. At width 100, going from pivot 0 to 0.5
    // moves an anchored x of 20 to 70, and the left edge stays at 20.
    const Vec2 position = node->AnchoredPosition() + node->Size() * (pivot - node->Pivot());
    node->SetPivot(pivot);
    node->SetAnchoredPosition(position);
}

void TransformEx::ShowImagesInChildren(const Ref<Node>& node, float alpha) {
    for (const Ref<Graphic>& graphic : node->GetAllInChildren<Graphic>()) graphic->SetAlpha(alpha);
}

void TransformEx::FadeOpacityGroupInChildren(const Ref<Node>& node, float start, float end, float seconds) {
    for (const Ref<Group>& group : node->GetAllInChildren<Group>()) {
        // Without this the fade would begin at the group's current alpha.
        group->SetAlpha(start);
        Tweens::Fade(group, end, seconds);
    }
}

void TransformEx::DoDestroyChildren(const Ref<Node>& node) {
    for (const Ref<Node>& child : ChildrenFromLast(node)) ResLoader::DestroyObject(child);
}

void TransformEx::DestroyChildrenImmediately(const Ref<Node>& node) {
    for (const Ref<Node>& child : ChildrenFromLast(node)) ResLoader::DestroyObjectImmediatly(child);
}

void TransformEx::DestroyChildren(const Ref<Node>& node) {
    SceneNodeExtension::DestroyChildren(node);
}

List<Ref<Node>> TransformEx::FindAllTransInParent(const Ref<Node>& node) {
    // Parents come before their children: a node A with children B and C, and D below B, gives A,
    // B, D, C.
    List<Ref<Node>> nodes{node};
    for (const Ref<Node>& child : node->Children()) nodes.Append(FindAllTransInParent(child));
    return nodes;
}

} // namespace Zandrel
