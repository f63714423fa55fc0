/*
 * Counts the frames of each half second and shows the rate as a coloured label. OnActivated starts
 * the FPSCount routine, which notes frame and time, waits, and hands the result of Rate to Show.
 */
#include "game/tester/UIFPS.h"

#include <cmath>

#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"

namespace Zandrel {
namespace {

constexpr int SmoothAbove = 49, FairAbove = 29;

} // namespace

REGISTER_COMPONENT(UIFPS)

Color UIFPS::GetTextColor(int framesPerSecond) {
    if (framesPerSecond > SmoothAbove) return Theme::ColorOf("success");
    if (framesPerSecond > FairAbove) return Theme::ColorOf("gold");
    return Theme::ColorOf("danger");
}

// 29 frames in 0.5 seconds give 58; no elapsed time gives 0 instead of a division by zero.
int UIFPS::Rate(int frames, double seconds) {
    return seconds > 0 ? static_cast<int>(std::nearbyint(frames / seconds)) : 0;
}

void UIFPS::OnActivated() {
    StartRoutine(FPSCount());
}

Routine UIFPS::FPSCount() {
    while (true) {
        _lastFrameCount = Time::FrameCount();
        _lastTime = Time::Real();
        TimeWait reading = RealSeconds(_frequency);
        co_await reading;
        // Divides by the time measured, not by _frequency, so a wait that overruns does not skew
        // the rate.
        Show(Rate(Time::FrameCount() - _lastFrameCount, Time::Real() - _lastTime));
    }
}

void UIFPS::Show(int rate) {
    if (rate == m_shown) return;
    m_shown = rate;
    _text->SetLiteralText(Concat("FPS:", rate));
    _text->SetColor(GetTextColor(rate));
}

} // namespace Zandrel
