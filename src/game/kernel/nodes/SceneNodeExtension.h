#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Searches and resets of a subtree. The searches go depth first, and give nothing when there is no match.
class SceneNodeExtension {
public:
    /// The first node whose name contains the text, beginning with `node` itself.
    static Ref<Node> FuzzyFindChild(const Ref<Node>& node, std::string_view text);
    /// The descendant at a path such as "a/b" from `node`, or else from the first node below it that has one.
    static Ref<Node> FindObject(const Ref<Node>& node, std::string_view path);
    static Ref<Node> FindObjectByName(const Ref<Node>& node, std::string_view path);

    /// Of the node and all below it.
    static void SetLayer(const Ref<Node>& node, int layer);
    static void SetLayer(const Ref<Node>& node, std::string_view layerName);
    /// At its parent's pivot, unscaled and unturned.
    static void Reset(const Ref<Node>& node);
    /// Off and on again, so that its activation hooks run.
    static Ref<Node> ReActive(const Ref<Node>& node);
    /// At the end of the frame.
    static void DestroyChildren(const Ref<Node>& node);
};

} // namespace Zandrel
