#pragma once

#include "engine/gfx/PostEffect.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Blurring all that a camera shows, or making one blurred copy of it.
enum class BlurType { Normal, ScreenShot };
ENUM_NAMES(BlurType, Normal, ScreenShot)

/// The blur of the camera on its node. It is off, and costs nothing, until asked for.
class ScreenBlurEffect : public PostEffect {
public:
    using OnBlurred = Action<Shared<RenderTexture>>;

    /// A `ScreenShot` comes with the next frame drawn; never on a display without effects.
    void EnableBlurRender(BlurType type, OnBlurred callback = {});
    void DisabledBlurRender();

    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override;

private:
    void OnCreated() override;
    void GetBlurScreenShot(const Shared<RenderTexture>& blurred);

    Shared<Material> blur_mat = Material::BuiltIn("ScreenBlur");
    float blur_size = 1;
    int blur_iteration = 4;
    float blur_spread = 1;
    int blur_down_sample = 4;
    FIELDS(ScreenBlurEffect, blur_mat, blur_size, blur_iteration, blur_spread, blur_down_sample)

    bool render_blur_effect = false;
    bool render_blur_screenShot = false;
    OnBlurred blur_callback;
};

} // namespace Zandrel
