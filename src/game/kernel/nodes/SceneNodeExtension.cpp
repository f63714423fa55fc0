/*
 * Searches a subtree by recursion, where the first match ends the search, and applies small
 * changes to a node or its children.
 */
#include "game/kernel/nodes/SceneNodeExtension.h"

namespace Zandrel {

Ref<Node> SceneNodeExtension::FuzzyFindChild(const Ref<Node>& node, std::string_view text) {
    if (Strings::Contains(node->Name(), text)) return node;
    for (const Ref<Node>& child : node->Children())
        if (Ref<Node> match = FuzzyFindChild(child, text)) return match;
    return {};
}

Ref<Node> SceneNodeExtension::FindObject(const Ref<Node>& node, std::string_view path) {
    // The whole path is tried from this node before any child is searched. For "a/b", a match
    // directly below therefore wins over one under a child "x".
    if (Ref<Node> direct = node->Find(path)) return direct;
    for (const Ref<Node>& child : node->Children())
        if (Ref<Node> match = FindObject(child, path)) return match;
    return {};
}

Ref<Node> SceneNodeExtension::FindObjectByName(const Ref<Node>& node, std::string_view path) {
    return FindObject(node, path);
}

void SceneNodeExtension::SetLayer(const Ref<Node>& node, int layer) {
    node->SetLayerRecursively(layer);
}

void SceneNodeExtension::SetLayer(const Ref<Node>& node, std::string_view layerName) {
    // The name is turned into its number once, not again for each node below.
    SetLayer(node, Layers::Named(layerName));
}

void SceneNodeExtension::Reset(const Ref<Node>& node) {
    node->SetLocalScale(1);
    node->SetLocalPosition({});
    node->SetLocalRotation({});
}

Ref<Node> SceneNodeExtension::ReActive(const Ref<Node>& node) {
    // A node that was inactive before ends up active as well.
    node->SetActive(false);
    node->SetActive(true);
    return node;
}

void SceneNodeExtension::DestroyChildren(const Ref<Node>& node) {
    for (const Ref<Node>& child : node->Children()) child->Destroy();
}

} // namespace Zandrel
