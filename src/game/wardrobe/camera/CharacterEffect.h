#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Particles;
} // namespace Engine

namespace Zandrel {

/// The stars around the avatar, in four levels by how many five-star pieces are worn. The two highest levels also
/// restart their trailing sparks now and then.
class CharacterEffect : public Component {
public:
    static constexpr const char* TemplatePath = "System/Blueprint/effect/eff_huanzhuang/eff_huanzhuang";

    /// 0 stops everything; 1 to 4 play their levels. The same level again changes nothing.
    void PlayEffect(int level);
    void StopEffect();
    /// Takes the trailing sparks away while the avatar moves; the level stays.
    void StopEmittingAndClear();
    /// Starts the current level's trailing sparks again.
    void PlayCurLevel();
    int GetCurLevel() const { return mCurLevel; }

private:
    /// Restarts the systems every `delay` seconds until stopped.
    Routine PlayWithDelay(List<Ref<Particles>> systems, float delay);
    static void Restart(const Ref<Particles>& system);
    static void StopAndClear(const Ref<Particles>& system);

    Ref<Particles> effectLevel1, effectLevel2, effectLevel3, effectLevel4;
    List<Ref<Particles>> effectLevel3TailingList, effectLevel4TailingList;
    FIELDS(CharacterEffect, effectLevel1, effectLevel2, effectLevel3, effectLevel4, effectLevel3TailingList,
           effectLevel4TailingList)

    int mCurLevel = -1;
    RoutineHandle m_tailing;
};

} // namespace Zandrel
