#pragma once

#include "engine/canvas/Graphic.h"
#include "game/ui/UIWindow.h"
#include "game/ui/WindowMotion.h"
#include "game/widgets/effects/UIMaskBlurShader.h"

namespace Zandrel {

/// A window that comes and goes with a motion, over a mask that dims the screen. Taps are blocked while it moves. The
/// kit's `Dialog` and `Sheet` supply the mask, the moving node and the close button.
///
/// `Hide` only starts the motion and tells the hide listeners; the window stays visible until `HidePopup`.
class UIPopupWindow : public UIWindow {
public:
    /// A hide that is still under way is completed first.
    void Show() override;
    void ShowWithType(EPopupWindowType type);
    /// With the type `None` the window stays active.
    void Hide() override;
    /// Without the motion.
    virtual void ImmediatelyHide();
    /// The end of the hide motion.
    virtual void HidePopup();
    /// Between `Hide` and `HidePopup`.
    bool IsHiding() const { return m_hiding; }

    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override;
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override;

    EPopupWindowType m_EPopupWindowType = EPopupWindowType::Nomal;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// The window has arrived, by one of the motions that block taps. An override calls this one first.
    virtual void OnShowTweenComplete();
    /// For a window that stores something before it calls `Show`, which the end of the last hide would use up.
    void CompletePendingHide();

    /// Fades in to the alpha that the template gives it.
    OptionalRef<Graphic> m_imgMask;
    /// A blurred copy of the screen behind the mask, which the kit gives with blur="true".
    OptionalRef<UIMaskBlurShader> m_imgBlur;
    /// What moves and fades; by default the root.
    OptionalRef<Node> animGroup;
    /// A skeleton outside `animGroup` that fades along with it.
    OptionalRef<Graphic> skUI;
    float m_fTweenTime = 0.2f;
    bool m_bUseAlpha = true;
    /// When off, `Hide` ends the window at once.
    bool m_UseHidePosAnim = true;
    /// When off, `HidePopup` leaves the hiding to the subclass.
    bool m_bHideWindow = true;

private:
    void PlayEntrance();
    void PlayExit();
    void FadeMask(float alpha, float delay);
    void FadeSkeleton(float alpha);
    void AdaptationMask();
    void StopMotion();
    void AnnounceHide();
    void RaiseBlocker();
    void LowerBlocker();

    FIELDS(UIPopupWindow, m_EPopupWindowType, m_imgMask, m_imgBlur, animGroup, skUI, m_fTweenTime, m_bUseAlpha,
           m_UseHidePosAnim, m_bHideWindow)

    WindowMotion m_motion;
    Tween m_entrance;
    DelayHandle m_timedHide;
    float maskTargetAlpha = 0.9f;
    /// The resting place is known only after the start-up, so a `Show` before it waits.
    bool isUIAdaptiveReady = false;
    bool isNeedShowAnim = false;
    bool m_hiding = false;
    bool m_blocking = false;
};

/// Takes every tap while a pop-up moves. It comes and goes without a word to the other windows.
class UIPopupMaskWindow : public UIWindow {
public:
    void Hide() override;
};

} // namespace Zandrel
