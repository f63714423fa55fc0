/*
 * Sets texts in the comment box of UICommentBookWindow and compares what the box keeps with what
 * its counter shows. The limit counts UTF-16 units, neither bytes nor characters. One window
 * serves all the cases, each text replacing the one before.
 */
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// What the comment box keeps of a long text, and what its counter shows.
class CommentInputTest : public WindowTest {};

std::string Times(int count, std::string_view piece) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

TEST_F(CommentInputTest, ALongTextIsCutAtSixHundredUnitsAndNeverInsideACharacter) {
    const Ref<UICommentBookWindow> window = Show<UICommentBookWindow>();
    const Ref<Input> input = window->GetNode()->FindDescendant("InputComment")->Get<Input>();
    const Ref<Label> counter = window->GetNode()->FindDescendant("labCharacters")->Get<Label>();
    const std::string candle = "\xF0\x9F\x95\xAF"; // two units
    // 599 letters and a candle make 601 units. A cut at 600 would halve the candle's pair, so 599
    // units are kept, while the counter still reads 600/600.
    const struct {
        std::string typed, kept, counted, why;
    } cases[] = {
        {Times(600, "a"), Times(600, "a"), "600/600", "600 letters stay"},
        {Times(601, "a"), Times(600, "a"), "600/600", "the 601st letter goes"},
        {Times(599, "a") + candle, Times(599, "a"), "600/600", "an emoji across the cut goes whole"},
        {Times(300, candle), Times(300, candle), "600/600", "300 emoji are 600 units"},
        {Times(300, "\xC3\xA9"), Times(300, "\xC3\xA9"), "600/600", "an accented letter counts two, is one unit"},
        {Times(12, " "), Times(12, " "), "12/600", "blanks are kept for the send to refuse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // No frame runs between setting the text and reading the label, so the counter has to
        // follow the change at once.
        input->SetText(c.typed);
        EXPECT_EQ(input->Text(), c.kept);
        EXPECT_EQ(counter->VisibleText(), c.counted);
    }
}

} // namespace
} // namespace Zandrel
