#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// What the two ways of cutting a text to a width share. Widths are sums of whole advances.
class TextTruncation : public Component {
public:
    int CalculateLengthOfText(std::string_view message) const;
    /// The start of the text that is not wider than this.
    std::string StripLength(std::string_view input, int maxWidth) const;

protected:
    /// With `rounds`, the first character that does not fit is kept if half of it does.
    explicit TextTruncation(bool rounds) : m_rounds(rounds) {}

    Ref<Label> TextLabel() const;
    std::string Shorten(std::string_view input, int maxWidth, std::string_view suffix) const;

    /// By default the one on its node.
    OptionalRef<Label> text;
    FIELDS(TextTruncation, text)

private:
    bool m_rounds;
};

class TextFixWidthControl : public TextTruncation {
public:
    TextFixWidthControl() : TextTruncation(false) {}

    /// Shows the text, cut and with the suffix if it is too wide, and gives what it shows. 0 is the default width.
    std::string SetFixText(std::string_view input, int maxWidth = 0, std::string_view suffix = "..");

private:
    int m_iMaxWidth = 200;
    FIELDS(TextFixWidthControl, m_iMaxWidth)
};

class TextTruncationTool : public TextTruncation {
public:
    TextTruncationTool() : TextTruncation(true) {}

    void ShowText(std::string_view content);
    std::string StripLengthWithSuffix(std::string_view content) const;

    std::string suffix = "...";
    int maxWidth = 0;
    FIELDS(TextTruncationTool, suffix, maxWidth)
};

} // namespace Zandrel
