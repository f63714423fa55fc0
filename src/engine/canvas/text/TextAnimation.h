#pragma once

#include "engine/canvas/text/Label.h"

namespace Engine {

/// `Appear` hides each character until its turn; the others begin and end at rest.
enum class ETextEffect { Appear, Shake, Wave, Pulse };
ENUM_NAMES(ETextEffect, Appear, Shake, Wave, Pulse)

/// One animation. Characters are counted without markup, in UTF-16 units.
struct TextAnimationSlot {
    std::string name;
    ETextEffect effect = ETextEffect::Appear;
    /// Seconds from one character's start to the next one's, and that each takes.
    float stagger = 0, duration = 0;
    /// How far a character moves or grows, as a share of its size.
    float strength = 0;
    /// The characters that it acts on; a negative count means all the rest.
    int first = 0, count = -1;
    FIELDS(TextAnimationSlot, name, effect, stagger, duration, strength, first, count)
};

/// Animates the characters of the label on its node, in game time. It never shapes or lays out the text again.
///
/// It comes with the slots "TypeWriter" (slot 0), "FadeIn", "Intense", "Shake" and "Wave"; names match in any case.
/// Several may play at once. Deactivating it stops them all, without callbacks.
class TextAnimation : public Component {
public:
    TextAnimation();

    /// Starts the slot, or starts it again. A speed of 2 takes half the time; one that is not above 0 counts as 1.
    /// False when there is no such slot. Even an empty text finishes, in the next frame.
    bool Play(std::string_view name, float speed = 1);
    bool PlayAt(int index, float speed = 1);
    bool IsPlaying() const { return !m_runs.empty(); }
    /// Shows the text at rest. With `callbacks`, what was playing reports that it has finished.
    void StopAll(bool callbacks);

    bool HasSlot(std::string_view name) const { return IndexOf(name) >= 0; }
    /// Replaces the one of that name, if there is one.
    void SetSlot(TextAnimationSlot slot);
    /// Aims the slot at these characters from now on. False when there is no such slot.
    bool SetRange(std::string_view name, int first, int count = -1);

    /// With the slot's name. A listener may start another.
    Signal<const std::string&> onFinished;

protected:
    void OnDeactivated() override { StopAll(false); }

private:
    struct Run {
        int slot;
        float speed;
        float time = 0;
    };

    void OnFrame() override;
    int IndexOf(std::string_view name) const;
    /// Poses the label, and takes out and gives the runs that are over.
    List<Run> Pose();
    void Announce(const List<Run>& finished);

    List<TextAnimationSlot> m_slots;
    /// By default the one on its node.
    Ref<Label> m_label;
    FIELDS(TextAnimation, m_slots, m_label)

    List<Run> m_runs;
};

} // namespace Engine
