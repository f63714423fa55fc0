#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tells the story how long a window takes to come and go. This base takes no time.
class WindowAnimation : public Component {
public:
    virtual void PlayShowAnimation();
    virtual bool IsShowAnimationPlaying();
    virtual void PlayHideAnimation();
    virtual bool IsHideAnimationPlaying();
};

/// Plays for a fixed span of game time, either way.
class WindowAnimationTime : public WindowAnimation {
public:
    void PlayShowAnimation() override;
    bool IsShowAnimationPlaying() override;
    void PlayHideAnimation() override;
    bool IsHideAnimationPlaying() override;

    float duration = 0.2f;
    FIELDS(WindowAnimationTime, duration)

private:
    float mPlayTime = 0;
};

/// The timer of a window that does its own fading.
class WindowAnimationFade : public WindowAnimationTime {};

} // namespace Zandrel
