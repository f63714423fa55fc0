/*
 * Fades a bubble's background and content in opposite orders: the background leads when showing
 * and follows when hiding. The callback hangs on the second fade, which is the last to end.
 * `m_rate` multiplies durations and delays alike, so a larger one is slower but keeps the
 * proportions.
 */
#include "game/widgets/motion/UIBubbleAnim.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBubbleAnim)

namespace {

constexpr float BackgroundSeconds = 0.13f, ContentSeconds = 0.23f;
/// The fade that comes second ends at this time.
constexpr float TotalSeconds = 0.3f;

} // namespace

void UIBubbleAnim::PlayShowAnim(Action<> callback) {
    Tweens::Fade(cgBg, 1, BackgroundSeconds * m_rate);
    // The delay is 0.3 - 0.23 = 0.07, so the content starts while the background's 0.13 is still
    // running.
    Tweens::Fade(cgContent, 1, ContentSeconds * m_rate)
        .Delay((TotalSeconds - ContentSeconds) * m_rate)
        .OnComplete(callback);
}

void UIBubbleAnim::PlayHideAnim(Action<> callback) {
    Tweens::Fade(cgContent, 0, ContentSeconds * m_rate);
    Tweens::Fade(cgBg, 0, BackgroundSeconds * m_rate)
        .Delay((TotalSeconds - BackgroundSeconds) * m_rate)
        .OnComplete(callback);
}

bool UIBubbleAnim::IsShow() const {
    // In the middle of a fade both this and `IsHide` are false, so one is not the opposite of the
    // other.
    return cgBg->Alpha() == 1 && cgContent->Alpha() == 1;
}

bool UIBubbleAnim::IsHide() const {
    return cgBg->Alpha() == 0 && cgContent->Alpha() == 0;
}

} // namespace Zandrel
