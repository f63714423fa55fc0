#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Setters for a part of a placement that keep the rest of it. Each gives its node back, for the next.
class TransformExtension {
public:
    static Ref<Node> AsFirstSibling(const Ref<Node>& node);
    static Ref<Node> LocalPosition(const Ref<Node>& node, Vec3 position);
    static Ref<Node> LocalPositionX(const Ref<Node>& node, float x);
    static Ref<Node> LocalPositionY(const Ref<Node>& node, float y);
    static Ref<Node> LocalPositionZ(const Ref<Node>& node, float z);
    static Ref<Node> LocalScale(const Ref<Node>& node, float scale);
    static Ref<Node> LocalScale(const Ref<Node>& node, float x, float y);
    static Ref<Node> LocalScale(const Ref<Node>& node, float x, float y, float z);
    static Ref<Node> LocalScale(const Ref<Node>& node, Vec3 scale);
    static Ref<Node> LocalScaleX(const Ref<Node>& node, float x);
    static Ref<Node> LocalScaleY(const Ref<Node>& node, float y);
    /// These four are in the world.
    static Ref<Node> Position(const Ref<Node>& node, Vec3 position);
    static Ref<Node> PositionX(const Ref<Node>& node, float x);
    static Ref<Node> PositionY(const Ref<Node>& node, float y);
    static Ref<Node> Rotation(const Ref<Node>& node, Vec3 degrees);

    /// Of the label on the node.
    static void SetText(const Ref<Node>& node, const std::string& text);
};

/// The same for a node's rectangle.
class RectTransformExtension {
public:
    /// The top edge lies this far below the upper anchor.
    static Ref<Node> Top(const Ref<Node>& node, float inset);
    static Ref<Node> AnchorPosX(const Ref<Node>& node, float x);
    static Ref<Node> AnchorPosY(const Ref<Node>& node, float y);
    /// Of the size delta.
    static Ref<Node> SetSizeWidth(const Ref<Node>& node, float width);
    static Ref<Node> SetSizeHeight(const Ref<Node>& node, float height);
};

} // namespace Zandrel
