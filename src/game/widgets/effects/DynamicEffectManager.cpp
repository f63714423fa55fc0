/*
 * Static helpers that drive skeleton players and set the alpha of particle effects. The skeleton
 * methods first go through PlayerOf, which turns a component into a usable player or null, and
 * null ends the call quietly. One-shot playback keeps its pending callback in the player's
 * OnComplete list with the skeleton as owner, so UnRegisterAll can find and drop it. The class
 * holds no state of its own: what lasts between calls lives in the player, the materials or the
 * tweens.
 */
#include "game/widgets/effects/DynamicEffectManager.h"

#include "engine/gfx/Renderer.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "engine/motion/skeleton/SkeletonPlayer.h"

namespace Zandrel {

namespace {

bool IsPresent(const Ref<Node>& effect) {
    if (!effect) Log::Error("SceneNode is Null!");
    return bool(effect);
}

/// Particles in the world are drawn by a renderer too, but have an alpha of their own.
List<Shared<Material>> MaterialsIn(const Node& effect) {
    // Renderers that share a node with Particles are left out, because the callers set those
    // particles' alpha separately.
    List<Shared<Material>> materials;
    for (const Ref<Renderer>& renderer : effect.GetAllInChildren<Renderer>())
        if (!renderer->OwnNode().Peek<Particles>()) materials.push_back(renderer->OwnMaterial());
    return materials;
}

} // namespace

SkeletonPlayer* DynamicEffectManager::PlayerOf(const AnySkeleton& skeleton) {
    // The cast gives null both for an empty pointer and for a component of another type, so
    // callers need a single test.
    SkeletonPlayer* player = dynamic_cast<SkeletonPlayer*>(skeleton.Get());
    return player && player->HasSkeleton() ? player : nullptr;
}

void DynamicEffectManager::Play(const AnySkeleton& skeleton, std::string_view animName, bool loop, float delay,
                                int trackIndex) {
    SkeletonPlayer* player = PlayerOf(skeleton);
    if (!player) return;
    // A null entry means that nothing was started, so there is no delay to set.
    if (const Shared<TrackEntry> entry = player->Play(animName, loop, trackIndex)) entry->delay = delay;
}

void DynamicEffectManager::PlaySpineAnimationCallBack(const AnySkeleton& skeleton, std::string_view animName,
                                                      Action<> callback, float delay) {
    SkeletonPlayer* player = PlayerOf(skeleton);
    if (!player) return;
    // Pose, tracks and the old callback are cleared before the new animation starts, so nothing of
    // an earlier run mixes into it or reports its end.
    player->GetSkeleton().SetToSetupPose();
    player->Tracks().ClearAll();
    UnRegisterAll(skeleton);

    const Shared<TrackEntry> entry = player->Play(animName);
    // An animation that is missing has been logged, and must not keep the caller waiting.
    if (!entry) return callback();
    entry->delay = delay;
    player->SetStartingAnimation(std::string(animName), false);
    // The handler is removed before the callback runs. If the callback calls
    // PlaySpineAnimationCallBack again, the new handler is added after the removal and survives;
    // in the reverse order it would be dropped and that second callback would never come.
    player->Tracks().OnComplete.Add(skeleton, [skeleton, callback] {
        UnRegisterAll(skeleton);
        callback();
    });
}

void DynamicEffectManager::UnRegisterAll(const AnySkeleton& skeleton) {
    if (SkeletonPlayer* player = PlayerOf(skeleton)) player->Tracks().OnComplete.RemoveAllOf(skeleton);
}

void DynamicEffectManager::ChanageSpineSkin(const AnySkeleton& skeleton, std::string_view skinName,
                                            std::string_view animName, bool isLoop, Action<> callback, float delay) {
    SkeletonPlayer* player = PlayerOf(skeleton);
    if (!player) return;
    player->SetStartingSkin(std::string(skinName));
    player->Reinitialize();
    if (animName.empty()) return;
    if (isLoop)
        Play(skeleton, animName, true, delay);
    else
        PlaySpineAnimationCallBack(skeleton, animName, callback, delay);
}

void DynamicEffectManager::RegisterEvent(const AnySkeleton& skeleton, std::string eventName, Action<> callback) {
    SkeletonPlayer* player = PlayerOf(skeleton);
    if (!player) return;
    // Owned by the callback's owner and kept in OnEvent, so UnRegisterAll, which clears OnComplete
    // by skeleton, leaves it in place.
    player->Tracks().OnEvent.Add(callback.GetOwner(), [eventName, callback](const std::string& name) {
        if (name == eventName) callback();
    });
}

int DynamicEffectManager::FindSlot(const AnySkeleton& skeleton, std::string_view slotName) {
    const SkeletonPlayer* player = PlayerOf(skeleton);
    if (!player) return -1;
    const int slot = player->Data()->slots.FindIndex([&](const auto& candidate) { return candidate.name == slotName; });
    if (slot < 0) Log::Error("slot未找到:{0}", slotName);
    return slot;
}

void DynamicEffectManager::HideSlot(const AnySkeleton& skeleton, std::string_view slotName) {
    const int slot = FindSlot(skeleton, slotName);
    if (slot < 0) return;
    Skeleton& figure = PlayerOf(skeleton)->GetSkeleton();
    // The slot stays in the skeleton's data and merely leaves the draw order: hiding slot 2 in 0,
    // 1, 2, 3 leaves 0, 1, 3.
    figure.SetDrawOrder(figure.DrawOrder().Filter([slot](int drawn) { return drawn != slot; }));
}

void DynamicEffectManager::ShowSlot(const AnySkeleton& skeleton, std::string_view slotName) {
    const int slot = FindSlot(skeleton, slotName);
    if (slot < 0) return;
    Skeleton& figure = PlayerOf(skeleton)->GetSkeleton();
    List<int> order = figure.DrawOrder();
    // Without this test, showing a visible slot would list it twice.
    if (order.Contains(slot)) return;
    // Goes in before the first higher index, or at the end if there is none: slot 2 put back into
    // 0, 1, 3 gives 0, 1, 2, 3.
    order.insert(std::ranges::find_if(order, [slot](int drawn) { return drawn > slot; }), slot);
    figure.SetDrawOrder(std::move(order));
}

void DynamicEffectManager::SetParticalEffectAlpha(const Ref<Node>& effect, float alpha, float time) {
    if (!IsPresent(effect)) return;
    for (const Ref<Particles>& particles : effect->GetAllInChildren<Particles>()) Tweens::Fade(particles, alpha, time);
    for (const Shared<Material>& material : MaterialsIn(*effect)) Tweens::Fade(material, alpha, time);
}

void DynamicEffectManager::SetParticalEffectAlpha(const Ref<Node>& effect, float alpha) {
    if (!IsPresent(effect)) return;
    for (const Ref<Particles>& particles : effect->GetAllInChildren<Particles>()) particles->SetAlpha(alpha);
    for (const Shared<Material>& material : MaterialsIn(*effect))
        material->SetColor(material->GetColor().WithAlpha(alpha));
}

void DynamicEffectManager::RestartParticalSystem(const Ref<Particles>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->Simulate(0);
    particles->Play();
}

} // namespace Zandrel
