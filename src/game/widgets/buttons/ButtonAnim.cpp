/*
 * Scales a button's node in answer to presses. Both components take the scale at creation as the
 * one to return to: ButtonAnim multiplies it by the factors of one of two fixed sets, while
 * ButtonAction works with its own two fields.
 */
#include "game/widgets/buttons/ButtonAnim.h"

#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(ButtonAnim)
REGISTER_COMPONENT(ButtonAction)

namespace {

constexpr ButtonAnimParam anim_Banner{Vec3::All(0.97f), 0.14f, Vec3::All(1), 0.13f, true, Vec3::All(1.015f), 0.13f};
constexpr ButtonAnimParam anim_Normal{Vec3::All(0.93f), 0.14f, Vec3::All(1), 0.13f, true, Vec3::All(1.05f), 0.13f};

} // namespace

void ButtonAnim::OnCreated() {
    transScale = OwnNode().LocalScale();
}

void ButtonAnim::SetAnimEnable(bool enable) {
    isAnimEnable = enable;
}

const ButtonAnimParam& ButtonAnim::curAnim() const {
    return btnAnimType == ButtonAnimType::Banner ? anim_Banner : anim_Normal;
}

void ButtonAnim::OnPointerDown(const PointerEvent& event) {
    if (isAnimEnable) Tweens::Scale(GetNode(), transScale * curAnim().animDown, curAnim().timeDown);
}

void ButtonAnim::OnPointerUp(const PointerEvent& event) {
    if (!isAnimEnable) return;
    const ButtonAnimParam& anim = curAnim();
    // The steps run one after the other: a normal button grows to 1.05 times its resting scale in
    // 0.13 s, then settles at 1 in another 0.13 s.
    const Sequence release = Sequence::Start(this);
    if (anim.isSpringBack)
        release.Append(Tweens::Scale(GetNode(), transScale * anim.animSpringBack, anim.timeSpringBack));
    release.Append(Tweens::Scale(GetNode(), transScale * anim.animUp, anim.timeUp));
}

void ButtonAction::OnCreated() {
    Ori = OwnNode().LocalScale();
}

void ButtonAction::OnPointerDown(const PointerEvent& event) {
    isTouch = true;
    Tweens::Scale(GetNode(), OwnNode().LocalScale() * scale, Time);
}

void ButtonAction::OnPointerUp(const PointerEvent& event) {
    isTouch = false;
    Tweens::Scale(GetNode(), Ori, Time);
}

void ButtonAction::OnPointerExit(const PointerEvent& event) {
    // The release clears isTouch, so an exit that follows it does not start the tween again.
    if (isTouch) OnPointerUp(event);
}

} // namespace Zandrel
