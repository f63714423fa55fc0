/*
 * Runs a pop-up through its entrance and exit and keeps taps blocked during most of these motions.
 * `Show` activates the window and plays the entrance, or leaves that to `OnStarted` if the
 * start-up has not run yet. `Hide` starts the exit, whose end calls `HidePopup`, by the tween or
 * by a timer, and that deactivates the window. `m_hiding` marks the time in between, and
 * `StopMotion` clears motion, timer and blocker together before a new phase begins.
 */
#include "game/ui/UIPopupWindow.h"

#include "engine/motion/Tweens.h"
#include "game/kernel/Constant.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// As a share of the tween time.
constexpr float MaskDelay = 0.25f;

} // namespace

REGISTER_COMPONENT(UIPopupWindow)
REGISTER_COMPONENT(UIPopupMaskWindow)

void UIPopupWindow::OnCreated() {
    UIWindow::OnCreated();
    if (!animGroup) animGroup = GetNode();
}

void UIPopupWindow::OnStarted() {
    UIWindow::OnStarted();
    // Made after the base has fitted the nodes to the screen, since their resting place is not
    // final before that.
    m_motion = WindowMotion(animGroup, m_fTweenTime);
    if (m_imgMask) {
        // Must be read before the alpha is zeroed, because each entrance fades the mask back to
        // this value.
        maskTargetAlpha = m_imgMask->Alpha();
        m_imgMask->SetAlpha(0);
        AdaptationMask();
    }
    isUIAdaptiveReady = true;
    if (isNeedShowAnim) PlayEntrance();
}

void UIPopupWindow::OnDestroyed() {
    // A window destroyed in mid-motion would otherwise leave the tap blocker up.
    LowerBlocker();
    UIWindow::OnDestroyed();
}

void UIPopupWindow::Show() {
    CompletePendingHide();
    isNeedShowAnim = true;
    UIWindow::Show();
    // Does nothing before the start-up. The second test keeps the entrance from playing twice if
    // `OnStarted` has already played it inside `UIWindow::Show`.
    if (isUIAdaptiveReady && isNeedShowAnim) PlayEntrance();
}

void UIPopupWindow::ShowWithType(EPopupWindowType type) {
    m_EPopupWindowType = type;
    Show();
}

void UIPopupWindow::PlayEntrance() {
    isNeedShowAnim = false;
    StopMotion();
    if (m_imgBlur) {
        m_imgBlur->EnableBlurRender(BlurType::ScreenShot);
        m_imgBlur->PlayBlurAnim(1, m_fTweenTime, m_fTweenTime / 2);
    }
    // With the default tween time of 0.2 s the mask waits 0.05 s, then fades for 0.2 s.
    FadeMask(maskTargetAlpha, m_fTweenTime * MaskDelay);
    if (m_bUseAlpha) {
        FadeSkeleton(1);
        m_entrance = m_motion.FadeIn();
    }
    const Tween motion = m_motion.Enter(m_EPopupWindowType);
    if (!motion) return;
    m_entrance = motion;
    if (m_EPopupWindowType == EPopupWindowType::MiddlePopup) return;
    motion.OnComplete({this, &UIPopupWindow::OnShowTweenComplete});
    RaiseBlocker();
}

void UIPopupWindow::OnShowTweenComplete() {
    LowerBlocker();
}

void UIPopupWindow::Hide() {
    isNeedShowAnim = false;
    // A window that has not started or is not active has nothing to animate, so it is ended at
    // once.
    const bool hasBeenSeen = isUIAdaptiveReady && IsVisible();
    if (m_UseHidePosAnim && hasBeenSeen)
        PlayExit();
    else
        HidePopup();
    AnnounceHide();
}

void UIPopupWindow::PlayExit() {
    if (m_imgBlur) {
        m_imgBlur->InitBlurAnim();
        m_imgBlur->PlayBlurAnim(0, m_fTweenTime, m_fTweenTime / 2);
    }
    FadeMask(0, 0);
    if (m_bUseAlpha) {
        FadeSkeleton(0);
        m_motion.FadeOut();
    }
    HideAnimtion(m_fTweenTime);
    // A second `Hide` during the exit comes through here again, and the older timer would end the
    // window too early.
    m_timedHide.Cancel();
    m_hiding = m_EPopupWindowType != EPopupWindowType::None;
    if (const Tween motion = m_motion.Leave(m_EPopupWindowType)) {
        motion.OnComplete({this, &UIPopupWindow::HidePopup});
        return RaiseBlocker();
    }
    LowerBlocker();
    // Without a tween to report its end, the timer closes the window after the same length of
    // time.
    if (m_hiding) m_timedHide = Delay::After(m_fTweenTime, {this, &UIPopupWindow::HidePopup});
}

void UIPopupWindow::ImmediatelyHide() {
    HidePopup();
    AnnounceHide();
}

void UIPopupWindow::HidePopup() {
    m_hiding = false;
    isNeedShowAnim = false;
    StopMotion();
    if (!m_bHideWindow) return;
    if (isUIAdaptiveReady && m_imgMask) {
        // A mask fade that is still running would overwrite the 0.
        Tweens::Kill(m_imgMask);
        m_imgMask->SetAlpha(0);
    }
    // `Hide` and `ImmediatelyHide` tell the listeners themselves.
    callHideCB = false;
    UIWindow::Hide();
}

void UIPopupWindow::CompletePendingHide() {
    // The flag is cleared before the call, so that a nested `Show` does not complete the same hide
    // again. It loops because an override of `HidePopup` could start another hide.
    while (std::exchange(m_hiding, false)) {
        StopMotion();
        HidePopup();
    }
}

void UIPopupWindow::AnnounceHide() {
    OnHideCB(this);
    callHideCB = false;
}

void UIPopupWindow::StopMotion() {
    m_motion.Stop();
    m_timedHide.Cancel();
    LowerBlocker();
}

void UIPopupWindow::FadeMask(float alpha, float delay) {
    if (!m_imgMask) return;
    Tweens::Kill(m_imgMask);
    Tweens::Fade(m_imgMask, alpha, m_fTweenTime).Delay(delay);
}

void UIPopupWindow::FadeSkeleton(float alpha) {
    if (skUI) Tweens::Tint(skUI, Color::White().WithAlpha(alpha), m_fTweenTime);
}

void UIPopupWindow::AdaptationMask() {
    if (OwnNode().Tag() != Constant::FIX_SCALE) return;
    // An `mOffRatioY` of 0.8 gives a scale of 1.25; a ratio of 1 or more gives 1.
    const float scale = 1 / std::min(UI::mOffRatioY, 1.f);
    m_imgMask->OwnNode().SetLocalScale({scale, scale, 1});
}

void UIPopupWindow::RaiseBlocker() {
    m_blocking = true;
    if (UI::Get()) UI::Get()->ShowWindow<UIPopupMaskWindow>();
}

void UIPopupWindow::LowerBlocker() {
    // Clearing the flag first makes repeated calls harmless: the blocker is hidden only if this
    // window raised it.
    if (std::exchange(m_blocking, false) && UI::Get()) UI::Get()->HideWindow<UIPopupMaskWindow>();
}

void UIPopupWindow::PlayShowAnimation() {
    UIWindow::PlayShowAnimation();
    Show();
}

bool UIPopupWindow::IsShowAnimationPlaying() {
    // Also true while a `Show` still waits for the start-up, when there is no tween yet.
    return isNeedShowAnim || m_entrance.IsActive();
}

void UIPopupWindow::PlayHideAnimation() {
    UIWindow::PlayHideAnimation();
    Hide();
}

bool UIPopupWindow::IsHideAnimationPlaying() {
    return m_hiding;
}

void UIPopupMaskWindow::Hide() {
    SetActive(false);
    // Still sets the time until unloading, which `UIWindow::Hide` would have done.
    OnHideFinished();
}

} // namespace Zandrel
