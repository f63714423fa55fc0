#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Zandrel {

/// The hint to tap, for a reader who has idled on a line. It lets taps pass to the story.
class UIBookTapHintWindow : public UIWindow {
public:
    static constexpr auto m_sTapAnim = "tap_hint";
    static constexpr float m_fAnimTime = 0.5f;

    /// Fades in and plays the hint.
    void Show() override;
    /// Fades out first; the window is inactive only when the fade has ended.
    void Hide() override;

    bool m_bIsTapShow = false;

private:
    OptionalRef<Animator> tapAnimator;
    FIELDS(UIBookTapHintWindow, tapAnimator)

    bool m_hiding = false;
};

} // namespace Zandrel
