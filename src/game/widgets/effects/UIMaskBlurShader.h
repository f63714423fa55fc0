#pragma once

#include "game/widgets/effects/ScreenBlurEffect.h"

namespace Engine {
class RawImage;
} // namespace Engine

namespace Zandrel {

/// A pop-up's backdrop: a blurred copy of the screen in the `RawImage` on its node.
class UIMaskBlurShader : public Component {
public:
    /// Asks the interface's camera for the copy.
    void EnableBlurRender(BlurType type);
    void SetBlurImage(Shared<RenderTexture> texture);
    /// Fades the backdrop to that alpha.
    void PlayBlurAnim(float value, float time, float delay);
    /// Makes it transparent.
    void InitBlurAnim();

private:
    void OnCreated() override;
    void OnDeactivated() override;
    Ref<RawImage> bg_raw() const;

    Shared<RenderTexture> blur_bg_rt;
};

} // namespace Zandrel
