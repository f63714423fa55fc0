#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
class TextAnimation;
} // namespace Engine

namespace Zandrel {

/// Shows one more character in each frame.
class TypeWriteAnim : public Component {
public:
    void StartShow(const std::string& fullText);
    /// Skips to the end.
    void ShowNow();

    /// By default the one on its node.
    OptionalRef<Label> showText;
    FIELDS(TypeWriteAnim, showText)
    /// The whole text, and the part that was shown last.
    std::string finalString, textString;

private:
    Routine ShowText(std::string fullText);
    void ShowPart(const std::string& part);

    RoutineHandle m_reveal;
};

/// Sets a text and plays its typewriter animation.
class UITextAnim : public Component {
public:
    void SetText(std::string_view msg);
    /// Finishes what is playing first. Without an animation it does nothing.
    void PlayTextAnim();

    /// By default those on its node.
    OptionalRef<Label> text;
    OptionalRef<TextAnimation> textAnimation;
    FIELDS(UITextAnim, text, textAnimation)
};

} // namespace Zandrel
