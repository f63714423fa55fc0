/*
 * Records the particles' original scales at creation and shrinks them once at the start, by a
 * factor that is never above 1.
 */
#include "game/widgets/effects/UIParticleScale.h"

#include "engine/gfx/Screen.h"
#include "engine/motion/particles/Particles.h"

namespace Zandrel {

REGISTER_COMPONENT(UIParticleScale)

void UIParticleScale::OnCreated() {
    for (const Ref<Particles>& particles : OwnNode().GetAllInChildren<Particles>(true))
        scaleDatas.push_back({particles->GetNode(), particles->OwnNode().LocalScale()});
}

void UIParticleScale::OnStarted() {
    constexpr float DesignAspect = 9.f / 16;
    // A 9:18 screen gives 0.5 / 0.5625, about 0.89; a 3:4 screen is capped at 1.
    const float factor = std::min(1.f, Screen::Aspect() / DesignAspect);
    for (const ScaleData& data : scaleDatas)
        if (data.transform) data.transform->SetLocalScale(data.beginScale * factor);
}

} // namespace Zandrel
