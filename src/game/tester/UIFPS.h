#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The frame rate beside the console's button, measured over half a second of real time and coloured by how smooth
/// it is. It measures only while shown, and writes its label only when the reading changes, so a still screen stays
/// undrawn.
class UIFPS : public Component {
public:
    /// Green above 49, yellow above 29, red otherwise.
    static Color GetTextColor(int framesPerSecond);
    /// Frames over seconds, to the nearest whole number, halves to even.
    static int Rate(int frames, double seconds);

private:
    void OnActivated() override;
    Routine FPSCount();
    void Show(int rate);

    float _frequency = 0.5f;
    Ref<Label> _text;
    FIELDS(UIFPS, _text)

    int _lastFrameCount = 0;
    double _lastTime = 0;
    int m_shown = -1;
};

} // namespace Zandrel
