#pragma once

#include "engine/gfx/PostEffect.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Shows its camera's picture through a material, whose "_TimeX" it drives. It removes itself when the effect ends.
class CameraFilter : public PostEffect {
public:
    enum class LoopType {
        Always, ///< time runs on
        Back,   ///< back to 0, where it ends
        Once,   ///< to `Duration`, where it ends
        Cycle,  ///< to `Duration`, then as `Back`
        Loop,   ///< to `Duration`, over and over
        YoYo,   ///< to and fro
    };

    /// Moves the time on by one frame; false when that has ended the effect.
    bool SetTime();
    void Close();
    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override;

    Shared<Material> SCMaterial;
    float TimeX = 0;
    LoopType Type = LoopType::Always;
    float Duration = 1;
    /// With the first, the material is also given four spreading drops.
    Shared<Texture> Texture2;
    Shared<Texture> Texture3;

private:
    /// Time passes here, since not every frame is drawn.
    void OnLateFrame() override;
    void dorp();
    void SetGradTexture();

    /// Whether `YoYo` is on its way back.
    bool m_returning = false;
    /// Of each drop: its place, its age and its kind.
    std::array<Vec4, 4> Coord{};
    Shared<Texture> m_gradient;
};

} // namespace Zandrel
