/*
 * Shows a blurred copy of the screen as a backdrop. The copy arrives through SetBlurImage, which
 * activates the node; the image starts at alpha 0, so it stays invisible until PlayBlurAnim fades
 * it in.
 */
#include "game/widgets/effects/UIMaskBlurShader.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/motion/Tweens.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMaskBlurShader)

Ref<RawImage> UIMaskBlurShader::bg_raw() const {
    return OwnNode().GetOrAdd<RawImage>();
}

void UIMaskBlurShader::OnCreated() {
    InitBlurAnim();
}

void UIMaskBlurShader::OnDeactivated() {
    blur_bg_rt = nullptr;
    // Uses Get and not bg_raw(), which would add an image just to clear it.
    if (const Ref<RawImage> backdrop = OwnNode().Get<RawImage>()) backdrop->SetTexture({});
}

void UIMaskBlurShader::EnableBlurRender(BlurType type) {
    if (UI::Get() && UI::Get()->screenBlur)
        UI::Get()->screenBlur->EnableBlurRender(type, {this, &UIMaskBlurShader::SetBlurImage});
}

void UIMaskBlurShader::SetBlurImage(Shared<RenderTexture> texture) {
    blur_bg_rt = std::move(texture);
    bg_raw()->SetTexture(blur_bg_rt);
    SetActive(true);
}

void UIMaskBlurShader::InitBlurAnim() {
    // A fade still running would overwrite the zero.
    Tweens::Kill(bg_raw());
    bg_raw()->SetAlpha(0);
}

void UIMaskBlurShader::PlayBlurAnim(float value, float time, float delay) {
    Tweens::Kill(bg_raw());
    Tweens::Fade(bg_raw(), value, time).Delay(delay);
}

} // namespace Zandrel
