#pragma once

#include "engine/motion/AnimationClip.h"
#include "engine/motion/Playhead.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one of its named clips at a time on its node's subtree. They come from a file (`clips`) or stand in the
/// template (`source`). Deactivating or disabling it stops the clip; what a clip has changed stays as it is.
class Animator : public Component {
public:
    void SetClips(Shared<ClipSet> clips);
    const List<Shared<AnimationClip>>& Clips();
    Shared<AnimationClip> FindClip(std::string_view name);
    bool HasClip(std::string_view name) { return bool(FindClip(name)); }

    /// Poses the nodes at once and plays from there. With no name it is the automatic clip, or else the first.
    /// An unknown name is logged and answers false.
    bool Play(std::string_view name = {}, float startSeconds = 0);
    /// Poses the nodes and plays nothing. A time past the end is the end.
    bool Pose(std::string_view name, float seconds);
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    bool IsPlaying(std::string_view name) const { return m_playing && m_clip->name == name; }
    /// The clip that is playing or played last, and how far it got.
    Shared<AnimationClip> CurrentClip() const { return m_clip; }
    float CurrentTime() const { return m_playhead.Time(); }
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// With the event's name.
    Signal<const std::string&> OnEvent;
    /// With the clip's name, each time one gets to its end.
    Signal<const std::string&> OnFinished;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnLateFrame() override;
    Shared<AnimationClip> AutomaticClip();
    void Bind(const Shared<AnimationClip>& clip);
    void Show();
    void ShowTrack(const AnimationClip::Track& track, Node& node, float time);
    Vec2 RestOf(Node& node);

    Shared<ClipSet> m_clips;
    std::string m_source;
    float m_speed = 1;
    bool m_unscaled = false;
    FIELDS(Animator, m_clips, m_source, m_speed, m_unscaled)

    Shared<AnimationClip> m_clip;
    /// One for each track of the clip.
    List<Ref<Node>> m_targets;
    /// Where the nodes that have an offset track were before it first moved them.
    List<std::pair<Ref<Node>, Vec2>> m_rests;
    Playhead m_playhead;
    bool m_playing = false;
    /// Tells a step that one of its listeners has started a clip.
    unsigned m_plays = 0;
};

} // namespace Engine
