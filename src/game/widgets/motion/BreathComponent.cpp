#include "game/widgets/motion/BreathComponent.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(BreathComponent)

namespace {

constexpr float DefaultPulse = 1.33f, PulseSecondsPerGrowth = 3;
/// So that neighbours do not pulse in step.
constexpr float LongestLag = 0.2f;
constexpr float DefaultBob = 10, BobSecondsPerUnit = 0.32f;

} // namespace

void BreathComponent::OnStarted() {
    breathType == BreathType::Scale ? StartPulse() : StartBob();
}

void BreathComponent::StartPulse() {
    if (multiple == 0) multiple = DefaultPulse;
    if (time == 0) time = (multiple - 1) * PulseSecondsPerGrowth + 1;
    const float half = time / 3, gap = interval >= 0 ? interval : half / 2, lag = Random::Range(0.f, LongestLag);
    const auto breathe = [&](Tween in, Tween out) {
        Sequence::Start(this).Wait(lag).Append(in).Wait(gap).Append(out).Wait(gap).Loops(Tween::Forever);
    };
    const Vec3 rest = OwnNode().LocalScale();
    breathe(Tweens::Scale(GetNode(), Vec3(rest.XY() * multiple, 1), half), Tweens::Scale(GetNode(), rest, half));
    if (!UseAlpha) return;

    const auto glow = [&](const auto& faded) {
        faded->SetAlpha(0);
        breathe(Tweens::Fade(faded, 1, half), Tweens::Fade(faded, 0, half));
    };
    if (const Ref<Graphic> graphic = OwnNode().Get<Graphic>())
        glow(graphic);
    else
        glow(OwnNode().GetOrAdd<Group>());
}

void BreathComponent::StartBob() {
    if (multiple == 0) multiple = DefaultBob;
    if (time == 0) time = multiple * BobSecondsPerUnit;
    const Vec3 rest = OwnNode().LocalPosition();
    const float half = time / 2, high = rest.y + multiple, low = rest.y - multiple;
    OwnNode().SetLocalPosition({rest.x, rest.y - DefaultBob, 0});
    // Only the first rise starts from there: a loop replays its steps from where they first began, and would drop
    // the node back to it at every turn of a bob of another height.
    Tweens::MoveY(GetNode(), high, half).OnComplete({this, [this, half, high, low] {
                                                         Sequence::Start(this)
                                                             .Append(Tweens::MoveY(GetNode(), low, half))
                                                             .Append(Tweens::MoveY(GetNode(), high, half))
                                                             .Loops(Tween::Forever);
                                                     }});
}

} // namespace Zandrel
