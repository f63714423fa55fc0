/*
 * Plays the entry and exit of a button as tweens around one remembered position. Showing activates
 * the node and puts it at its starting point before the tween; hiding tweens first and deactivates
 * through DeactivateThen.
 */
#include "game/widgets/buttons/CloseBtnAnim.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(CloseBtnAnim)

namespace {

constexpr float SlideDistance = 250, SlideSeconds = 0.26f;
constexpr float DropHeight = 130, DropSeconds = 0.41f;
constexpr float FadeSeconds = 0.1f;

} // namespace

Vec2 CloseBtnAnim::OriginPos() {
    // Read once and kept, as a later call may find the button halfway through a slide, and the
    // offsets would then add up.
    if (!originPos) originPos = OwnNode().AnchoredPosition();
    return *originPos;
}

void CloseBtnAnim::PlayShowAnim(Action<> completed) {
    if (closeBtnType == ECloseBtnType::back) PlayShowBack(completed);
    if (closeBtnType == ECloseBtnType::close) PlayShowClose(completed);
}

void CloseBtnAnim::PlayHideAnim(Action<> completed) {
    if (closeBtnType == ECloseBtnType::back) PlayHideBack(completed);
    if (closeBtnType == ECloseBtnType::close) PlayHideClose(completed);
}

void CloseBtnAnim::PlayShowBack(Action<> completed) {
    SetActive(true);
    SetX(OriginPos().x - SlideDistance);
    Tweens::SlideX(GetNode(), OriginPos().x, SlideSeconds).OnComplete(completed);
}

void CloseBtnAnim::PlayShowClose(Action<> completed) {
    // PlayHideClose leaves the group at alpha 0, so it must be made opaque before it can be seen
    // again.
    OwnNode().GetOrAdd<Group>()->SetAlpha(1);
    SetActive(true);
    OwnNode().SetAnchoredPosition({OwnNode().AnchoredPosition().x, OriginPos().y + DropHeight});
    Tweens::SlideY(GetNode(), OriginPos().y, DropSeconds).Ease(EEase::InOutSine).OnComplete(completed);
}

void CloseBtnAnim::PlayHideBack(Action<> completed) {
    // Starts from the resting place, wherever an earlier slide has left the button.
    SetX(OriginPos().x);
    Tweens::SlideX(GetNode(), OriginPos().x - SlideDistance, SlideSeconds).OnComplete(DeactivateThen(completed));
}

void CloseBtnAnim::PlayHideClose(Action<> completed) {
    Tweens::Fade(OwnNode().GetOrAdd<Group>(), 0, FadeSeconds).OnComplete(DeactivateThen(completed));
}

void CloseBtnAnim::SetX(float x) {
    OwnNode().SetAnchoredPosition({x, OwnNode().AnchoredPosition().y});
}

Action<> CloseBtnAnim::DeactivateThen(Action<> completed) {
    return {this, [this, completed] {
                // Deactivating comes first, so that an action that shows the button again is not
                // undone.
                SetActive(false);
                completed();
            }};
}

} // namespace Zandrel
