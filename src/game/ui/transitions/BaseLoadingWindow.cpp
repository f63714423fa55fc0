/*
 * Plays the entrance and exit of a loading cover and reports when each has ended. Show activates
 * the node before its motion, and Hide deactivates it after the motion through HideReally, which
 * then runs the stored callback. A fade can accompany either motion or replace it.
 */
#include "game/ui/transitions/BaseLoadingWindow.h"

#include "engine/motion/Tweens.h"

namespace Zandrel {
namespace {

/// Calls back when the tween ends, or at once when there is none.
void After(const Tween& tween, const Action<>& then) {
    if (tween)
        tween.OnComplete(then);
    else
        then();
}

} // namespace

REGISTER_COMPONENT(BaseLoadingWindow)

void BaseLoadingWindow::OnCreated() {
    if (!animGroup) animGroup = GetNode();
}

void BaseLoadingWindow::Show() {
    SetActive(true);
    PlayShowAnim();
}

void BaseLoadingWindow::OnShowAnimFinish() {}

void BaseLoadingWindow::Hide(Action<> finished) {
    hideFinishCB = std::move(finished);
    // An inactive cover has no exit to play, yet its callback still has to run.
    if (IsActiveSelf())
        PlayHideAnim();
    else
        HideReally();
}

void BaseLoadingWindow::PlayShowAnim() {
    const bool onlyFades = showAnimType == EPopupWindowType::Alpha;
    Tween fade;
    if (m_bUseAlpha || onlyFades) {
        FadeSkeletons(1);
        fade = Motion().FadeIn();
    }
    const Tween motion = Motion().Enter(showAnimType);
    // With a motion and a fade together, the motion decides when the entrance is over; the fade
    // decides only for the Alpha type.
    After(onlyFades ? fade : motion, {this, &BaseLoadingWindow::OnShowAnimFinish});
}

void BaseLoadingWindow::PlayHideAnim() {
    const bool onlyFades = hideAnimType == EPopupWindowType::Alpha;
    Tween fade;
    if (m_bUseAlpha || onlyFades) {
        FadeSkeletons(0);
        fade = Motion().FadeOut().Ease(EEase::InOutSine);
    }
    const Tween motion = Motion().Leave(hideAnimType);
    After(onlyFades ? fade : motion, {this, &BaseLoadingWindow::HideReally});
}

void BaseLoadingWindow::HideReally() {
    if (m_motion) m_motion->Stop();
    SetActive(false);
    // Runs last, so that the callback finds the cover already inactive.
    hideFinishCB();
}

WindowMotion& BaseLoadingWindow::Motion() {
    // Not at creation: the manager places the cover only after that.
    if (!m_motion) m_motion.emplace(animGroup, m_fTweenTime);
    return *m_motion;
}

void BaseLoadingWindow::FadeSkeletons(float alpha) {
    for (const Ref<Graphic>& skeleton : arrSpine)
        Tweens::Tint(skeleton, Color::White().WithAlpha(alpha), m_fTweenTime).Ease(EEase::InOutSine);
}

} // namespace Zandrel
