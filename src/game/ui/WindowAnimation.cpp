/*
 * Times a window's coming and going by the clock alone: in the timed kind, a start in either
 * direction stamps one shared time, which both queries compare with the present.
 */
#include "game/ui/WindowAnimation.h"

namespace Zandrel {

REGISTER_COMPONENT(WindowAnimation)
REGISTER_COMPONENT(WindowAnimationTime)
REGISTER_COMPONENT(WindowAnimationFade)

void WindowAnimation::PlayShowAnimation() {}
void WindowAnimation::PlayHideAnimation() {}

bool WindowAnimation::IsShowAnimationPlaying() {
    return false;
}

bool WindowAnimation::IsHideAnimationPlaying() {
    return false;
}

void WindowAnimationTime::PlayShowAnimation() {
    mPlayTime = Time::Now();
}

void WindowAnimationTime::PlayHideAnimation() {
    mPlayTime = Time::Now();
}

bool WindowAnimationTime::IsShowAnimationPlaying() {
    // With a duration of 0.2 and a start at 5.0, this holds at 5.1 but not at 5.3.
    return Time::Now() - mPlayTime < duration;
}

bool WindowAnimationTime::IsHideAnimationPlaying() {
    return Time::Now() - mPlayTime < duration;
}

} // namespace Zandrel
