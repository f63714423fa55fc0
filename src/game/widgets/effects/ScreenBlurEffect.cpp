/*
 * Blurs a camera's picture in one of two modes. The lasting mode shows the blurred image until
 * DisabledBlurRender; the single shot leaves the screen sharp, hands the blurred copy to the
 * callback and switches itself off.
 */
#include "game/widgets/effects/ScreenBlurEffect.h"

#include "engine/gfx/Display.h"

namespace Zandrel {

REGISTER_COMPONENT(ScreenBlurEffect)

void ScreenBlurEffect::OnCreated() {
    // A request made before creation has already set its flag and must stay enabled.
    SetEnabled(render_blur_effect || render_blur_screenShot);
}

void ScreenBlurEffect::EnableBlurRender(BlurType type, OnBlurred callback) {
    // Here the callback is neither stored nor called.
    if (!Display::SupportsEffects() || !blur_mat) return;
    (type == BlurType::ScreenShot ? render_blur_screenShot : render_blur_effect) = true;
    blur_callback = std::move(callback);
    SetEnabled(true);
    Display::RequestDraw();
}

void ScreenBlurEffect::DisabledBlurRender() {
    render_blur_effect = render_blur_screenShot = false;
    SetEnabled(false);
    Loop::MarkChanged();
}

void ScreenBlurEffect::OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) {
    if (!render_blur_effect && !render_blur_screenShot) return destination->Blit(source);
    const Shared<RenderTexture> blurred =
        Blur(source, {blur_size, blur_iteration, blur_spread, blur_down_sample, blur_mat});
    destination->Blit(render_blur_effect ? blurred : source);
    if (!render_blur_effect) GetBlurScreenShot(blurred);
}

void ScreenBlurEffect::GetBlurScreenShot(const Shared<RenderTexture>& blurred) {
    // Flags and callback are cleared before the call, so a callback that asks for another blur
    // does not have its request wiped.
    DisabledBlurRender();
    std::exchange(blur_callback, {})(blurred);
}

} // namespace Zandrel
