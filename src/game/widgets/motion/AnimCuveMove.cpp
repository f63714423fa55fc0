/*
 * Adds the offset curves' values to the node's position in each frame and takes it back to
 * `initPos` when the cycle is over. The offsets and the alpha share one clock, `curStartTime`,
 * which `ReSet` restarts along with the position.
 */
#include "game/widgets/motion/AnimCuveMove.h"

#include "engine/canvas/Graphic.h"

namespace Zandrel {

REGISTER_COMPONENT(AnimCuveMove)

void AnimCuveMove::OnCreated() {
    initPos = OwnNode().LocalPosition();
}

void AnimCuveMove::OnActivated() {
    ReSet();
}

void AnimCuveMove::ReSet() {
    OwnNode().SetLocalPosition(initPos);
    curStartTime = Time::Real();
    // Curves of length 2 and 3 with a ratio of 2 make a cycle of 6 seconds; 3 seconds into it, the
    // alpha's curve is read at 1.5.
    totalRuningTime = std::max(x_offsetCurve.Length(), y_offsetCurve.Length()) * timeRatio;
    if (totalRuningTime == 0) totalRuningTime = 1;
}

void AnimCuveMove::Pause() {
    // Before `OnCreated` no resting place has been recorded, so a reset would move the node to a
    // wrong one.
    if (WasCreated()) ReSet();
    SetEnabled(false);
}

void AnimCuveMove::OnFrame() {
    constexpr float CurveUnitsPerWorldUnit = 100;
    const float curRuningTime = Time::Real() - curStartTime;
    if (curRuningTime > totalRuningTime) return ReSet();

    const Vec2 step{x_offsetCurve.Evaluate(curRuningTime), y_offsetCurve.Evaluate(curRuningTime)};
    if (step != Vec2()) OwnNode().SetPosition(OwnNode().Position() + step / CurveUnitsPerWorldUnit);
    if (const Ref<Graphic> graphic = OwnNode().Get<Graphic>())
        graphic->SetAlpha(alphaCurve.IsEmpty() ? 1 : alphaCurve.Evaluate(curRuningTime / timeRatio));
}

} // namespace Zandrel
