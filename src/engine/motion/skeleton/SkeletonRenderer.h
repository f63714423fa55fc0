#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/motion/skeleton/SkeletonPlayer.h"

namespace Engine {

/// A skeleton in the world, with its origin on the node.
class SkeletonRenderer : public Renderer, public SkeletonPlayer {
public:
    static constexpr float PixelsPerUnit = 100;

    void Draw(DrawList& list) override;

private:
    void OnLateFrame() override { AdvanceByFrame(); }
    Ref<Node> PlayerNode() const override { return GetNode(); }

    FIELDS(SkeletonRenderer, m_skeleton, m_skin, m_animation, m_loop, m_speed, m_unscaled)
};

} // namespace Engine
