/*
 * Keeps one skeleton and its tracks as a single state, which `Live` builds on demand and
 * `Reinitialize` throws away. Playing, advancing and reading the pose go through `Live`, so
 * whichever comes first creates the state. New data or starting settings take hold only in a
 * rebuilt state.
 */
#include "engine/motion/skeleton/SkeletonPlayer.h"

#include "engine/scene/Loop.h"

namespace Engine {

void SkeletonPlayer::SetData(Shared<SkeletonData> data) {
    m_skeleton = std::move(data);
    Reinitialize();
}

Shared<TrackEntry> SkeletonPlayer::Play(std::string_view animation, bool loop, int track) {
    if (!m_skeleton) return nullptr;
    if (m_skeleton->FindAnimation(animation)) return Tracks().Set(track, animation, loop);
    Log::Error("The skeleton {} has no animation \"{}\"", m_skeleton->name, animation);
    return nullptr;
}

void SkeletonPlayer::Advance(float seconds) {
    // Held, as a listener may reinitialise. One that no one can see is posed once it is looked at again.
    if (const Shared<State> state = Live()) {
        const Ref<Node> node = PlayerNode();
        // A negative speed counts as standing still. Without a node the pose is made at once.
        state->tracks.Update(std::max(seconds, 0.f), state->skeleton, !node || !node->IsCovered());
    }
}

Skeleton& SkeletonPlayer::GetSkeleton() {
    const Shared<State>& state = Live();
    state->tracks.CatchUp();
    return state->skeleton;
}

void SkeletonPlayer::AdvanceByFrame() {
    Advance((m_unscaled ? Time::UnscaledDelta() : Time::Delta()) * m_speed);
}

void SkeletonPlayer::SetStartingAnimation(std::string animation, bool loop) {
    m_animation = std::move(animation);
    m_loop = loop;
}

void SkeletonPlayer::Reinitialize() {
    // An update under way still holds the old state; clearing it drops the notices that are yet to
    // be told.
    if (m_state) m_state->tracks.ClearAll();
    m_state = nullptr;
    if (const Ref<Node> node = PlayerNode())
        node->MarkChanged();
    else
        Loop::MarkChanged();
}

const Shared<SkeletonPlayer::State>& SkeletonPlayer::Live() {
    if (m_state || !m_skeleton) return m_state;
    m_state = MakeShared<State>(m_skeleton);
    m_state->skeleton.SetOwner(PlayerNode());
    if (!m_skin.empty() && !m_state->skeleton.SetSkin(m_skin))
        Log::Error("The skeleton {} has no skin \"{}\"", m_skeleton->name, m_skin);
    // `Play` comes back here through `Tracks`, so `m_state` must already be set, or this would
    // recurse without end.
    if (!m_animation.empty()) Play(m_animation, m_loop);
    return m_state;
}

} // namespace Engine
