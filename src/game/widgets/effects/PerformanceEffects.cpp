/*
 * Chooses between rich and plain visuals through one shared test, IsFastDevice, so the bar turns
 * opaque exactly where its blur is switched off. Each choice is made once, when the component is
 * created or started.
 */
#include "game/widgets/effects/PerformanceEffects.h"

#include "engine/canvas/Graphic.h"
#include "engine/motion/particles/Particles.h"
#include "game/kernel/device/PerfManager.h"

namespace Zandrel {

REGISTER_COMPONENT(UITopBg)
REGISTER_COMPONENT(UITopBlurShader)
REGISTER_COMPONENT(ParticleControlUtil)

namespace {

constexpr float AlphaOverBlur = 0.85f;

bool IsFastDevice() {
    // Without a PerfManager the device counts as fast.
    return !PerfManager::Get() || PerfManager::Get()->GetPerformanceLevel() == EPerfLevel::High;
}

} // namespace

void UITopBg::OnCreated() {
    if (const Ref<Graphic> background = OwnNode().Get<Graphic>())
        background->SetAlpha(IsFastDevice() ? AlphaOverBlur : 1);
}

void UITopBlurShader::OnCreated() {
    SetActive(IsFastDevice());
}

void ParticleControlUtil::OnStarted() {
    const Ref<Particles> particle = OwnNode().Get<Particles>();
    if (particle && !IsFastDevice()) particle->SetEmissionEnabled(false);
}

} // namespace Zandrel
