/*
 * Switches particle systems by level and runs a routine that replays the trailing ones of levels 3
 * and 4. PlayEffect records the level in mCurLevel, from which StopEmittingAndClear and
 * PlayCurLevel pick their list. The first pauses the trails, the second resumes them.
 */
#include "game/wardrobe/camera/CharacterEffect.h"

#include "engine/motion/particles/Particles.h"

namespace Zandrel {
namespace {

constexpr float Level3Repeat = 10;
constexpr float Level4Repeat = 12.5f;

} // namespace

REGISTER_COMPONENT(CharacterEffect)

void CharacterEffect::Restart(const Ref<Particles>& system) {
    if (!system) return;
    system->Clear();
    system->Play();
}

void CharacterEffect::StopAndClear(const Ref<Particles>& system) {
    if (!system) return;
    system->Stop();
    system->Clear();
}

void CharacterEffect::PlayEffect(int level) {
    // mCurLevel starts at -1, so a first call with 0 still gets through and switches the nodes
    // off.
    if (level == mCurLevel) return;
    mCurLevel = level;
    const auto show = [](const Ref<Particles>& system, bool on) {
        system->GetNode()->SetActive(on);
        if (on) Restart(system);
    };
    switch (level) {
        case 0: return StopEffect();
        case 1:
        case 2:
            show(effectLevel1, true);
            show(effectLevel2, level == 2);
            effectLevel3->GetNode()->SetActive(false);
            effectLevel4->GetNode()->SetActive(false);
            return;
        case 3:
        case 4:
            m_tailing.Stop();
            show(effectLevel1, true);
            show(effectLevel2, true);
            effectLevel3->GetNode()->SetActive(level == 3);
            show(effectLevel4, level == 4);
            PlayCurLevel();
            return;
        default: return;
    }
}

void CharacterEffect::StopEffect() {
    // Also resets the level when called directly, so the level that was playing can be asked for
    // again.
    mCurLevel = 0;
    m_tailing.Stop();
    for (const Ref<Particles>& system : {effectLevel1, effectLevel2, effectLevel3, effectLevel4}) {
        StopAndClear(system);
        system->GetNode()->SetActive(false);
    }
}

void CharacterEffect::StopEmittingAndClear() {
    // The routine ends first, or it would restart systems cleared here.
    m_tailing.Stop();
    if (mCurLevel == 3)
        for (const Ref<Particles>& system : effectLevel3TailingList) StopAndClear(system);
    if (mCurLevel == 4)
        for (const Ref<Particles>& system : effectLevel4TailingList) StopAndClear(system);
}

void CharacterEffect::PlayCurLevel() {
    // Ends the running routine, so repeated calls never leave two replaying the same list.
    m_tailing.Stop();
    if (mCurLevel == 3) m_tailing = StartRoutine(PlayWithDelay(effectLevel3TailingList, Level3Repeat));
    if (mCurLevel == 4) m_tailing = StartRoutine(PlayWithDelay(effectLevel4TailingList, Level4Repeat));
}

// The list is taken by value because the coroutine outlives the call that starts it.
Routine CharacterEffect::PlayWithDelay(List<Ref<Particles>> systems, float delay) {
    while (true) {
        for (const Ref<Particles>& system : systems) {
            Restart(system);
            co_await NextFrame();
        }
        co_await Seconds(delay);
    }
}

} // namespace Zandrel
