#pragma once

#include "engine/motion/skeleton/SkeletonTracks.h"

namespace Engine {

/// What `SkeletonGraphic` and `SkeletonRenderer` share: a skeleton and its tracks, made at first use from the starting
/// settings. Time passes for it only while its component is active and enabled.
class SkeletonPlayer {
public:
    /// False without data, as after a damaged file; `GetSkeleton` and `Tracks` then throw.
    bool HasSkeleton() const { return bool(m_skeleton); }
    const Shared<SkeletonData>& Data() const { return m_skeleton; }
    void SetData(Shared<SkeletonData> data);
    /// Do not keep these across a `Reinitialize`.
    /// Posed as the tracks stand, though no one saw it while covered.
    Skeleton& GetSkeleton();
    SkeletonTracks& Tracks() { return Live()->tracks; }

    /// Sets the animation on a track. An unknown one is logged and gives nothing, as does having no skeleton.
    Shared<TrackEntry> Play(std::string_view animation, bool loop = false, int track = 0);
    /// Lets time pass at once; with 0 it only brings the pose up to date.
    void Advance(float seconds);
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// The starting settings take effect with `Reinitialize`, which discards the pose, the tracks and their listeners.
    const std::string& StartingAnimation() const { return m_animation; }
    void SetStartingAnimation(std::string animation, bool loop);
    void SetStartingSkin(std::string skin) { m_skin = std::move(skin); }
    void Reinitialize();

protected:
    ~SkeletonPlayer() = default;
    /// The node that draws it; empty before its component is on one.
    virtual Ref<Node> PlayerNode() const = 0;

    void AdvanceByFrame();

    Shared<SkeletonData> m_skeleton;
    std::string m_skin;
    std::string m_animation;
    bool m_loop = true;
    float m_speed = 1;
    bool m_unscaled = false;

private:
    struct State {
        explicit State(const Shared<SkeletonData>& data) : skeleton(data), tracks(data) {}

        Skeleton skeleton;
        SkeletonTracks tracks;
    };

    const Shared<State>& Live();

    Shared<State> m_state;
};

} // namespace Engine
