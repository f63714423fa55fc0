#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

enum class UnderLineType { Bottom, Center };
ENUM_NAMES(UnderLineType, Bottom, Center)

/// Underlines a label, or strikes it through, with a row of characters as wide as its text is at that moment.
class UnderLineText : public Component {
public:
    /// With a listener the label becomes a button.
    void CreateLink(const Ref<Label>& text, Action<> onClick = {});

private:
    void OnStarted() override;

    /// By default the one on its node.
    OptionalRef<Label> linkText;
    /// Of the line; by default the label's.
    std::string font;
    UnderLineType underLineType = UnderLineType::Bottom;
    /// Underlines `linkText` when it starts.
    bool autoLink = true;
    FIELDS(UnderLineText, linkText, font, underLineType, autoLink)
};

} // namespace Zandrel
