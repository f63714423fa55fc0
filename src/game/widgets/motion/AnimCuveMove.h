#pragma once

#include "engine/motion/Curve.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Lets its node drift along two curves and fade along a third, again and again, in real time.
class AnimCuveMove : public Component {
public:
    /// Puts it back and disables the component.
    void Pause();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void ReSet();

    /// Hundredths of a world unit to move in each frame.
    Curve x_offsetCurve, y_offsetCurve;
    Curve alphaCurve;
    /// Stretches the cycle and the alpha's curve, but not the other two.
    float timeRatio = 1;
    FIELDS(AnimCuveMove, x_offsetCurve, y_offsetCurve, alphaCurve, timeRatio)

    Vec3 initPos;
    double curStartTime = 0;
    float totalRuningTime = 1;
};

} // namespace Zandrel
