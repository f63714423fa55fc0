/*
 * Drives the colour, scale and sideways movement of an actor's quad. Changes of opacity and colour
 * end in `SetAlpha`, which keeps `mColor` and the material in step. The blink begun by `DoAlpha`
 * advances in `OnFrame` by a fixed step a frame, while slides run as tweens around the x that
 * `OnCreated` stored in `initX`.
 */
#include "game/reader/roles/ActorImage.h"

#include "engine/gfx/Renderer.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/nodes/TransformExtension.h"

namespace Zandrel {
namespace {

constexpr float CenterScale = 11;
constexpr float SideScale = 12;
constexpr float SlideDistance = 4;
constexpr float SlideSeconds = 0.15f;
constexpr float FollowSeconds = 0.1f;
constexpr float ReturnSeconds = 0.2f;
constexpr float BlinkStep = 0.05f;
constexpr float BlinkLowest = 0.4f;

} // namespace

REGISTER_COMPONENT(ActorImage)

void ActorImage::OnCreated() {
    initX = meshRender->OwnNode().LocalPosition().x;
    SetAlpha(mColor.a);
}

void ActorImage::SetAlpha(float alpha) {
    mColor.a = alpha;
    meshRender->OwnMaterial()->SetColor(mColor);
    Loop::MarkChanged();
}

void ActorImage::TweenAlpha(float duration, float alpha, Action<> callback) {
    Tweens::To(
        this, [this] { return GetAlpha(); }, [this](float now) { SetAlpha(now); }, alpha, duration)
        .OnComplete(std::move(callback));
}

void ActorImage::SetColor(Color color) {
    // `mColor` already holds the new colour when `SetAlpha` runs; the exchange hands back the old
    // one, whose alpha then replaces the new one's.
    SetAlpha(std::exchange(mColor, color).a);
}

void ActorImage::SetColorMask(float mask) {
    meshRender->OwnMaterial()->SetFloat("_ColorMask", mask);
    Loop::MarkChanged();
}

void ActorImage::DoAlpha(Action<> callback) {
    SetAlpha(1);
    startAlpha = fade = true;
    cb = std::move(callback);
}

void ActorImage::OnFrame() {
    if (!startAlpha) return;
    if (fade) {
        SetAlpha(GetAlpha() - BlinkStep);
        if (GetAlpha() > BlinkLowest) return;
        fade = false;
        // `cb` is emptied before the call, so a callback that starts another blink keeps the
        // action it sets. The check on `fade` below then stops that blink's alpha of 1 from ending
        // it at once.
        std::exchange(cb, nullptr)();
    }
    SetAlpha(std::min(GetAlpha() + BlinkStep, 1.f));
    if (!fade && GetAlpha() >= 1) startAlpha = false;
}

void ActorImage::SetScaleCenter() {
    meshRender->OwnNode().SetLocalScale(CenterScale);
}

void ActorImage::SetScaleSide() {
    meshRender->OwnNode().SetLocalScale(SideScale);
}

void ActorImage::TweenLeft(Action<> cb1, Action<> cb2) {
    Slide(SlideDistance, std::move(cb1), std::move(cb2));
}

void ActorImage::TweenRight(Action<> cb1, Action<> cb2) {
    Slide(-SlideDistance, std::move(cb1), std::move(cb2));
}

void ActorImage::Slide(float distance, Action<> cb1, Action<> cb2) {
    const auto comeBack = [=, this] {
        // The quad is out at this point, at `initX` plus 4 for `TweenLeft`. The jump to `initX`
        // minus 4 then lets it come in from the other side.
        cb1();
        TransformExtension::LocalPositionX(quad, initX - distance);
        Tweens::MoveX(quad, initX, SlideSeconds).Ease(EEase::OutSine).OnComplete(cb2);
    };
    Tweens::MoveX(quad, initX + distance, SlideSeconds).Ease(EEase::InSine).OnComplete({this, comeBack});
}

void ActorImage::SetPosition(float offsetX) {
    Tweens::Kill(quad);
    Tweens::MoveX(quad, initX + offsetX, FollowSeconds);
}

void ActorImage::ResetPosition() {
    Tweens::Kill(quad);
    Tweens::MoveX(quad, 0, ReturnSeconds);
}

} // namespace Zandrel
