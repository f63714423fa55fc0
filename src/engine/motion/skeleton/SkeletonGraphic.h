#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/motion/skeleton/SkeletonPlayer.h"

namespace Engine {

/// A skeleton on a canvas, a unit for each of its pixels, with its origin on the node's pivot. The graphic's colour
/// tints it. It lets touches through unless told otherwise.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() : Graphic(false) {}
    ~SkeletonGraphic() override;

    void Draw(DrawList& list, Color tint) override;

private:
    void OnLateFrame() override { AdvanceByFrame(); }
    Ref<Node> PlayerNode() const override { return GetNode(); }

    FIELDS(SkeletonGraphic, m_skeleton, m_skin, m_animation, m_loop, m_speed, m_unscaled)
};

} // namespace Engine
