/*
 * Measures a text in the label's own style and sets it literally, cut if need be. One function
 * searches by halving for the longest cut that fits the width; the other lays the text out in the
 * label's rectangle and counts what shows.
 */
#include "game/widgets/text/TextExtension.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

namespace {

/// The label's settings, for measuring a text that it is to show literally.
TextStyle LiteralStyleOf(const Label& label) {
    TextStyle style = label.Style();
    style.richText = false;
    style.overflow = ETextOverflow::Truncate;
    return style;
}

} // namespace

void TextExtension::SetTextWithPerfectWidth(const Ref<Label>& text, const std::string& value) {
    TextStyle style = LiteralStyleOf(*text);
    // Without best fit, all cuts are measured at the same font size and can be compared.
    style.bestFit = false;
    const auto fits = [&](const std::string& line) {
        return TextLayout::PreferredSize(line, style).x <= text->OwnNode().Size().x;
    };
    const auto cutAt = [&](int length) { return Strings::Substring16(value, 0, length) + "..."; };
    if (fits(value) || !fits(cutAt(0))) return text->SetLiteralText(value);

    // A cut at longestFit fits and one at tooLong does not, which the line above has made sure of
    // for both ends. If 6 of 10 fit, the middles are 5, 7 and 6, and the loop ends with 6 and 7.
    int longestFit = 0, tooLong = Strings::Length16(value);
    while (tooLong - longestFit > 1) {
        const int middle = (longestFit + tooLong) / 2;
        (fits(cutAt(middle)) ? longestFit : tooLong) = middle;
    }
    text->SetLiteralText(cutAt(longestFit));
}

void TextExtension::SetTextWithEllipsis(const Ref<Label>& text, const std::string& value) {
    constexpr int RoomForEllipsis = 3;
    // Set first, so that the whole text stays when measuring throws or nothing needs cutting.
    text->SetLiteralText(value);
    try {
        const int visible = TextLayout(value, LiteralStyleOf(*text), text->OwnNode().LocalRect()).VisibleCount();
        // With 12 of 20 visible, 9 are kept before the ellipsis. Fewer than three visible leave
        // the text whole.
        if (visible >= RoomForEllipsis && visible < Strings::Length16(value))
            text->SetLiteralText(Strings::Substring16(value, 0, visible - RoomForEllipsis) + "…");
    } catch (const std::exception& failure) {
        Log::Error("#ERR# {0}", failure.what());
    }
}

} // namespace Zandrel
