/*
 * Maps time from 0 to 1 to progress. Each family has a single formula, for easing in, which
 * `Eased` mirrors for out and joins in two halves for in-out. The enumerators from `InSine` to
 * `InOutBounce` must keep to threes and to the order of `EFamily`, as the family is computed from
 * their position.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// Each family has three enumerators in a row: in, out, and in-out.
enum class EFamily { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr int EasesPerFamily = 3;

// Four parabolas with their low points at `middle`, each reaching 1 where it meets the next. For t
// = 0.5, x is 1.375 in the second arc: 0.125 squared plus 0.75 is about 0.766.
float BounceOut(float t) {
    struct Arc {
        float end, middle, height;
    };
    constexpr float span = 2.75f;
    constexpr Arc arcs[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {span, 2.625f, 1 / 64.f}};
    const float x = t * span;
    for (const Arc& arc : arcs)
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + 1 - arc.height;
    return 1;
}

float EaseIn(EFamily family, float t, float overshoot) {
    constexpr float elasticPeriod = 0.3f;
    switch (family) {
        case EFamily::Sine: return 1 - std::cos(t * Pi / 2);
        case EFamily::Quad: return t * t;
        case EFamily::Cubic: return t * t * t;
        case EFamily::Quart: return t * t * t * t;
        case EFamily::Quint: return t * t * t * t * t;
        case EFamily::Expo: return std::exp2(10 * (t - 1));
        case EFamily::Circ: return 1 - std::sqrt(1 - t * t);
        case EFamily::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / elasticPeriod);
        case EFamily::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case EFamily::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(EEase ease, float time, float overshoot) {
    // Written this way it also turns NaN into 0. The ends are handled here because some formulas
    // miss them: Expo gives 1/1024 at 0.
    if (!(time > 0)) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case EEase::Linear: return time;
        case EEase::Smooth: return time * time * (3 - 2 * time);
        case EEase::Step: return 0;
        case EEase::InFlash: return time * time;
        default: break;
    }
    // `OutQuad` has index 4: 4 / 3 is family 1, Quad, and 4 % 3 is 1, out.
    const int index = static_cast<int>(ease) - static_cast<int>(EEase::InSine);
    const auto in = [&](float t) { return EaseIn(static_cast<EFamily>(index / EasesPerFamily), t, overshoot); };
    switch (index % EasesPerFamily) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace Engine
