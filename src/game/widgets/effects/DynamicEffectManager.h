#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Particles;
class SkeletonPlayer;
} // namespace Engine

namespace Zandrel {

/// Plays skeletons and fades particle effects. What is absent is passed over.
class DynamicEffectManager {
public:
    /// A `SkeletonGraphic` or a `SkeletonRenderer`.
    using AnySkeleton = Ref<Component>;

    static void Play(const AnySkeleton& skeleton, std::string_view animName, bool loop = false, float delay = 0,
                     int trackIndex = 0);
    /// Plays it once, from the setup pose. The callback of an earlier call is dropped; this one may start another.
    static void PlaySpineAnimationCallBack(const AnySkeleton& skeleton, std::string_view animName,
                                           Action<> callback = {}, float delay = 0);
    /// Starts afresh in that skin. An empty `animName` plays nothing, and a loop never calls back.
    static void ChanageSpineSkin(const AnySkeleton& skeleton, std::string_view skinName, std::string_view animName = {},
                                 bool isLoop = false, Action<> callback = {}, float delay = 0);
    /// Drops the callback that is waiting for the animation's end.
    static void UnRegisterAll(const AnySkeleton& skeleton);
    /// The callback runs for each event of that name, for as long as its owner lives.
    static void RegisterEvent(const AnySkeleton& skeleton, std::string eventName, Action<> callback);

    static void HideSlot(const AnySkeleton& skeleton, std::string_view slotName);
    static void ShowSlot(const AnySkeleton& skeleton, std::string_view slotName);

    /// For the particles and renderers on the node and on the active ones below it: over time, or at once.
    static void SetParticalEffectAlpha(const Ref<Node>& effect, float alpha, float time);
    static void SetParticalEffectAlpha(const Ref<Node>& effect, float alpha);
    static void RestartParticalSystem(const Ref<Particles>& particles);

private:
    static SkeletonPlayer* PlayerOf(const AnySkeleton& skeleton);
    /// -1, and an error in the log, for a name that the skeleton lacks.
    static int FindSlot(const AnySkeleton& skeleton, std::string_view slotName);
};

} // namespace Zandrel
