/*
 * Plays timed effects over a label's characters by giving it a fresh list of poses each frame.
 * Playing adds a run, which is a slot index with its own clock; OnFrame advances the clocks, and
 * Pose blends all runs and sorts out the finished ones. Listeners are told last, when the run list
 * is settled, so they may start another run.
 */
#include "engine/canvas/text/TextAnimation.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(TextAnimation)

namespace {

/// Radians that a shake runs through along each axis, and by which neighbours differ. No two share a period.
constexpr Vec2 ShakeTurns{41, 53}, ShakePhase{2.4f, 1.7f};

/// Adds the effect at `progress`, from 0 to 1. `size` is the character's font size.
void Apply(const TextAnimationSlot& slot, int character, float progress, float size, CharacterPose& pose) {
    // Rises from 0 to the full strength halfway and falls back, so a strength of 0.3 makes a pulse
    // peak at scale 1.3.
    const float swell = std::sin(progress * Pi) * slot.strength;
    switch (slot.effect) {
        case ETextEffect::Appear:
            pose.alpha *= progress;
            // The square makes the character settle gently: at progress 0.5, strength 0.25 and
            // size 40, y is lowered by 2.5.
            pose.offset.y -= (1 - progress) * (1 - progress) * slot.strength * size;
            break;
        case ETextEffect::Shake: {
            const Vec2 angle = ShakeTurns * progress + ShakePhase * static_cast<float>(character);
            pose.offset += Vec2{std::sin(angle.x), std::cos(angle.y)} * (swell * size);
            break;
        }
        case ETextEffect::Wave: pose.offset.y += swell * size; break;
        case ETextEffect::Pulse: pose.scale *= 1 + swell; break;
    }
}

/// Adds the slot's poses at that time, and tells whether it is over.
bool ApplyAll(const TextAnimationSlot& slot, float time, const TextLayout& layout, List<CharacterPose>& poses) {
    // Ranges are cut to the text: with 10 characters, first 8 and count 5 act on 2.
    const int first = std::clamp(slot.first, 0, poses.Count());
    const int count = slot.count < 0 ? poses.Count() - first : std::min(slot.count, poses.Count() - first);
    // The last character starts last, so "TypeWriter" over 10 characters ends at 9 * 0.016 + 0.1 =
    // 0.244 seconds. A run at time 0 never ends, which keeps PlayAt from finishing it at once on
    // an empty text.
    if (time > 0 && time >= (count - 1) * slot.stagger + slot.duration) return true;
    for (int i = 0; i < count; ++i) {
        const float own = time - i * slot.stagger;
        // A duration of 0 would divide by zero, so progress jumps from 0 to 1 instead.
        const float progress = slot.duration > 0 ? Clamp01(own / slot.duration) : own > 0;
        Apply(slot, i, progress, layout.SizeAt(first + i), poses[first + i]);
    }
    return false;
}

} // namespace

TextAnimation::TextAnimation()
    : m_slots{{"TypeWriter", ETextEffect::Appear, 0.016f, 0.1f, 0},
              {"FadeIn", ETextEffect::Appear, 0.008f, 0.4f, 0.25f},
              {"Intense", ETextEffect::Pulse, 0.04f, 0.45f, 0.3f},
              {"Shake", ETextEffect::Shake, 0, 0.7f, 0.07f},
              {"Wave", ETextEffect::Wave, 0.05f, 0.5f, 0.2f}} {}

int TextAnimation::IndexOf(std::string_view name) const {
    return m_slots.FindIndex([&](const TextAnimationSlot& slot) { return Strings::EqualsIgnoreCase(slot.name, name); });
}

// Replacing in place keeps the index, so a run already playing goes on with the new settings.
void TextAnimation::SetSlot(TextAnimationSlot slot) {
    const int index = IndexOf(slot.name);
    (index < 0 ? m_slots.emplace_back() : m_slots[index]) = std::move(slot);
}

bool TextAnimation::SetRange(std::string_view name, int first, int count) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    m_slots[index].first = first;
    m_slots[index].count = count;
    return true;
}

bool TextAnimation::Play(std::string_view name, float speed) {
    return PlayAt(IndexOf(name), speed);
}

bool TextAnimation::PlayAt(int index, float speed) {
    if (!m_slots.HasIndex(index)) return false;
    m_runs.RemoveIf([&](const Run& run) { return run.slot == index; });
    m_runs.push_back({index, speed > 0 ? speed : 1});
    // Posed at once, so an appearing text is hidden before the next frame.
    Announce(Pose());
    return true;
}

void TextAnimation::StopAll(bool callbacks) {
    if (!IsPlaying()) return;
    // Emptied before the callbacks, so a run that a listener starts is not wiped.
    const List<Run> stopped = std::exchange(m_runs, {});
    if (m_label) m_label->SetPoses({});
    if (callbacks) Announce(stopped);
}

void TextAnimation::OnFrame() {
    if (!IsPlaying()) return;
    for (Run& run : m_runs) run.time += Time::Delta() * run.speed;
    Announce(Pose());
}

List<TextAnimation::Run> TextAnimation::Pose() {
    if (!m_label) m_label = OwnNode().Get<Label>();
    if (!m_label) return std::exchange(m_runs, {});
    const TextLayout& layout = m_label->GetLayout();
    // Starts from rest every time, so nothing piles up between frames.
    List<CharacterPose> poses(layout.VisibleCount());
    List<Run> finished;
    // Survivors go back into the emptied list in their old order.
    for (const Run& run : std::exchange(m_runs, {}))
        (ApplyAll(m_slots[run.slot], run.time, layout, poses) ? finished : m_runs).push_back(run);
    m_label->SetPoses(IsPlaying() ? std::move(poses) : List<CharacterPose>());
    return finished;
}

void TextAnimation::Announce(const List<Run>& finished) {
    for (const Run& run : finished) onFinished(std::string(m_slots[run.slot].name));
}

} // namespace Engine
