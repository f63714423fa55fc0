/*
 * Cuts a text to a width by adding up the label's advance for each character. Both components go
 * through Shorten, which leaves a fitting text alone and otherwise makes room for the suffix and
 * appends it. They differ in their default limits, and in whether a character that fits by half is
 * kept.
 */
#include "game/widgets/text/TextTruncation.h"

#include "engine/canvas/text/Label.h"
#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(TextFixWidthControl)
REGISTER_COMPONENT(TextTruncationTool)

Ref<Label> TextTruncation::TextLabel() const {
    return OwnOr<Label>(*this, text);
}

int TextTruncation::CalculateLengthOfText(std::string_view message) const {
    const Ref<Label> label = TextLabel();
    int width = 0;
    // Decode moves `at` past the character it reads, so the loop has no step of its own.
    for (std::size_t at = 0; at < message.size();) width += label->AdvanceOf(Strings::Decode(message, at));
    return width;
}

std::string TextTruncation::StripLength(std::string_view input, int maxWidth) const {
    const Ref<Label> label = TextLabel();
    int room = maxWidth;
    std::size_t end = 0;
    while (end < input.size()) {
        // `next` runs ahead of `end`, which moves up only when the character is kept; a cut thus
        // falls between characters.
        std::size_t next = end;
        const int advance = label->AdvanceOf(Strings::Decode(input, next));
        if (advance > room) {
            // With room for 6, an advance of 10 lacks 4 and is kept, while one of 13 lacks 7 and
            // is dropped.
            if (m_rounds && advance - room <= std::abs(room)) end = next;
            break;
        }
        room -= advance;
        end = next;
    }
    return std::string(input.substr(0, end));
}

std::string TextTruncation::Shorten(std::string_view input, int maxWidth, std::string_view suffix) const {
    if (input.empty() || CalculateLengthOfText(input) <= maxWidth) return std::string(input);
    // A limit of 100 and a suffix of 12 leave 88 for the text. If the suffix alone is wider than
    // the limit, the room is negative and characters that have a width are all dropped.
    return Concat(StripLength(input, maxWidth - CalculateLengthOfText(suffix)), suffix);
}

std::string TextFixWidthControl::SetFixText(std::string_view input, int maxWidth, std::string_view suffix) {
    std::string shown = Shorten(input, maxWidth == 0 ? m_iMaxWidth : maxWidth, suffix);
    TextLabel()->SetLiteralText(shown);
    return shown;
}

void TextTruncationTool::ShowText(std::string_view content) {
    TextLabel()->SetLiteralText(StripLengthWithSuffix(content));
}

std::string TextTruncationTool::StripLengthWithSuffix(std::string_view content) const {
    return Shorten(content, maxWidth, suffix);
}

} // namespace Zandrel
