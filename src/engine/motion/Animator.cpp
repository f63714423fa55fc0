/*
 * Plays a clip by writing its tracks' values to nodes once a frame. `Play` picks the clip, `Bind`
 * looks up a node for each track, and `Show` writes the values at the playhead's time.
 * `OnLateFrame` then moves the playhead, shows the new pose and only after that calls the
 * listeners. Hooks and listeners may call `Play` in the middle of this, so the loops compare
 * `m_plays` with the count they began with and give way when it has changed.
 */
#include "engine/motion/Animator.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

Color ColorOf(const Node& node) {
    if (const auto* renderer = node.Peek<SpriteRenderer>()) return renderer->GetColor();
    return node.Get<Graphic>()->GetColor();
}

void SetColorOf(Node& node, Color color) {
    if (auto* renderer = node.Peek<SpriteRenderer>()) return renderer->SetColor(color);
    node.Get<Graphic>()->SetColor(color);
}

// Without a sprite renderer the alpha goes to a `Group`, which is added if the node has none and
// stays there after the clip.
void SetAlphaOf(Node& node, float alpha) {
    if (auto* renderer = node.Peek<SpriteRenderer>()) return renderer->SetAlpha(alpha);
    node.GetOrAdd<Group>()->SetAlpha(alpha);
}

// No key means the time is before the first one, and the sprite is left alone. A key with an empty
// name takes the sprite away.
void SetSpriteOf(Node& node, const TimedName* key) {
    if (!key) return;
    auto* renderer = node.Peek<SpriteRenderer>();
    const Shared<Sprite> shown = renderer ? renderer->GetSprite() : node.Get<Image>()->GetSprite();
    const Shared<Sprite> sprite = key->name.empty() ? nullptr : Sprite::Find(key->name);
    if (sprite == shown) return;
    if (renderer) return renderer->SetSprite(sprite);
    node.Get<Image>()->SetSprite(sprite);
}

} // namespace

REGISTER_COMPONENT(Animator)

void Animator::SetClips(Shared<ClipSet> clips) {
    // The old clip would play on otherwise, since `m_clip` holds it apart from the set.
    Stop();
    m_clips = std::move(clips);
}

// The source is decoded on first use. If that gives nothing, an empty set is kept, so there is a
// list to refer to and no second attempt.
const List<Shared<AnimationClip>>& Animator::Clips() {
    if (!m_clips) {
        if (!Strings::IsBlank(m_source)) m_clips = Assets::Decode<ClipSet>(OwnNode().Path(), m_source);
        if (!m_clips) m_clips = MakeShared<ClipSet>();
    }
    return m_clips->clips;
}

Shared<AnimationClip> Animator::FindClip(std::string_view name) {
    return Clips().Find([&](const auto& clip) { return clip->name == name; });
}

Shared<AnimationClip> Animator::AutomaticClip() {
    return Clips().Find([](const auto& clip) { return clip->automatic; });
}

bool Animator::Play(std::string_view name, float startSeconds) {
    Shared<AnimationClip> clip = name.empty() ? AutomaticClip() : FindClip(name);
    if (!clip && name.empty() && !Clips().empty()) clip = Clips().front();
    if (!clip) {
        Log::Error("{} has no clip \"{}\"", OwnNode().Path(), name);
        return false;
    }
    Bind(clip);
    m_playhead = Playhead(std::clamp(startSeconds, 0.f, clip->length));
    m_playing = true;
    // A `Show` or `OnLateFrame` further up the stack sees by this that `m_clip` and `m_targets`
    // have been replaced.
    ++m_plays;
    Show();
    return true;
}

bool Animator::Pose(std::string_view name, float seconds) {
    const bool found = Play(name, seconds);
    // Stopping leaves the playhead where it is, so `CurrentTime` still gives the time of the pose.
    if (found) Stop();
    return found;
}

void Animator::OnActivated() {
    // The automatic clip is asked for first because `Play` without a name would otherwise fall
    // back on the first clip.
    if (!m_playing && AutomaticClip()) Play();
}

void Animator::OnDeactivated() {
    Stop();
}

void Animator::OnLateFrame() {
    if (!m_playing) return;
    // This copy keeps the clip alive and its name readable when a listener starts another one.
    const Shared<AnimationClip> clip = m_clip;
    const unsigned plays = m_plays;
    const float seconds = (m_unscaled ? Time::UnscaledDelta() : Time::Delta()) * m_speed;
    List<std::string> events;
    const std::optional<float> leftOver = m_playhead.Advance(seconds, clip->length, clip->events, events);
    // A looping clip of length 0 ends like any other, which also keeps `fmod` from dividing by 0.
    const bool repeats = clip->loop && clip->length > 0;
    if (leftOver && repeats) {
        // With a length of 2 and 5 seconds left over, the new round starts at 1. `OnFinished` is
        // still called once, however many rounds were passed.
        m_playhead = Playhead();
        m_playhead.Advance(std::fmod(*leftOver, clip->length), clip->length, clip->events, events);
    }
    Show();
    // Stopping before the listeners run lets them start a clip that isn't stopped again. The count
    // is compared because a hook in `Show` may already have started one.
    if (leftOver && !repeats && plays == m_plays) Stop();

    for (const std::string& event : events)
        if (plays == m_plays) OnEvent(event);
    if (leftOver) OnFinished(clip->name);
    // The next clip starts at 0, without the time left over. It gives way to a clip that a
    // listener has started.
    if (leftOver && !repeats && plays == m_plays && !clip->next.empty() && IsActiveAndEnabled()) Play(clip->next);
}

void Animator::Bind(const Shared<AnimationClip>& clip) {
    m_clip = clip;
    m_targets.clear();
    for (const AnimationClip::Track& track : clip->tracks) {
        Ref<Node> target = track.path == "." ? GetNode() : OwnNode().Find(track.path);
        if (!target) target = OwnNode().FindDescendant(track.path);
        if (!target) Log::Error("The clip \"{}\" of {} finds no node \"{}\"", clip->name, OwnNode().Path(), track.path);
        // A missing node still gets its empty entry, as `Show` uses one index for tracks and
        // targets.
        m_targets.push_back(target);
    }
}

void Animator::Show() {
    // Activating a node runs its hooks, which may start another clip.
    const Shared<AnimationClip> clip = m_clip;
    const unsigned plays = m_plays;
    for (int i = 0; i < clip->tracks.Count() && plays == m_plays; ++i) {
        const Ref<Node> target = m_targets[i];
        // A track that fails is dropped until the next `Bind`. If the clip changed meanwhile, the
        // index belongs to the new clip's targets and must not be cleared.
        if (target && !Guarded([&] { ShowTrack(clip->tracks[i], *target, m_playhead.Time()); }) && plays == m_plays)
            m_targets[i] = nullptr;
    }
}

void Animator::ShowTrack(const AnimationClip::Track& track, Node& node, float time) {
    using enum AnimationClip::EProperty;
    // Single numbers come in x, even for `Y` and `ScaleY`. Components that a track doesn't use are
    // 0.
    const auto [x, y, z, w] = track.keys.Evaluate(time);
    const Vec2 position = node.AnchoredPosition();
    const Vec3 scale = node.LocalScale();
    switch (track.property) {
        case X: return node.SetAnchoredPosition({x, position.y});
        case Y: return node.SetAnchoredPosition({position.x, x});
        case Position: return node.SetAnchoredPosition({x, y});
        // Adding to the rest and not to the present position keeps the offset from piling up: a
        // rest of 10 and an offset of 5 give 15 in every frame.
        case Offset: return node.SetAnchoredPosition(RestOf(node) + Vec2{x, y});
        case Scale: return node.SetLocalScale({x, y, scale.z});
        case ScaleX: return node.SetLocalScale({x, scale.y, scale.z});
        case ScaleY: return node.SetLocalScale({scale.x, x, scale.z});
        case Angle: return node.SetAngle(x);
        case Width: return node.SetWidth(x);
        case Height: return node.SetHeight(x);
        case Size: return node.SetSize({x, y});
        case Alpha: return SetAlphaOf(node, x);
        case Color: return SetColorOf(node, {x, y, z, w});
        case ColorAlpha: return SetColorOf(node, ColorOf(node).WithAlpha(x));
        case Fill: return node.Get<Image>()->SetFillAmount(x);
        case Active: return node.SetActive(x != 0);
        case Sprite: return SetSpriteOf(node, NameAt(track.names, time));
    }
}

// The position is noted on the first call, which must come before the node is moved. It is kept
// from clip to clip, so one that interrupts another measures from the same place.
Vec2 Animator::RestOf(Node& node) {
    for (const auto& [moved, rest] : m_rests)
        if (moved == &node) return rest;
    return m_rests.emplace_back(&node, node.AnchoredPosition()).second;
}

} // namespace Engine
