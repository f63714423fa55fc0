#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Makes its node as tall as all its children together, active or not.
class ContentHeightFitter : public Component {
    void OnFrame() override;
};

/// Gives its node the width, or the height, that the other active children of `parRect` leave.
class UILayoutExpand : public Component {
public:
    void SyncWidth();
    void SyncHeight();

    OptionalRef<Node> parRect;
    bool isWidth = true;
    FIELDS(UILayoutExpand, parRect, isWidth)

private:
    void OnFrame() override;
    void Sync(int axis);
};

/// Keeps its node where the target is.
class TransformFollowSlot : public Component {
public:
    OptionalRef<Node> target;
    FIELDS(TransformFollowSlot, target)

private:
    void OnFrame() override;
};

/// A marker for templates; it does nothing.
class RaycastTargetOrientation : public Component {};

} // namespace Zandrel
