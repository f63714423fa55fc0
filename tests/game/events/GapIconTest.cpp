#include "game/events/GapIcon.h"

#include "engine/canvas/text/Label.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Room = 7;
constexpr float Width = 72;

class GapIcon : public GameTest {
protected:
    /// A line of text with room for an icon at its first run of seven blanks.
    Ref<Label> Line(std::string_view text) {
        const Ref<Label> label = Node::Create("label")->Add<Label>();
        label->OwnNode().SetSize({900, 200});
        label->SetFontSize(44);
        label->SetLiteralText(text);
        return label;
    }

    /// Where the character at `index` of the label's text starts, in x.
    static float StartOf(const Label& label, int index) {
        const std::string upTo = Strings::Substring16(label.VisibleText(), 0, index + 1);
        return label.BoxesOf(upTo).back().max.x - float(label.AdvanceOf(Strings::ToUtf16(upTo).back()));
    }
};

// An icon in the room a text leaves before its "?" stands against it, as the word before a "?" does in English,
// rather than in the middle of the room with a blank on each side; a French text that puts a blank before its "?"
// keeps it. Room followed by a word keeps its icon in the middle.
TEST_F(GapIcon, StandsAgainstTheMarkThatFollowsItsRoom) {
    const std::string gap(Room, ' ');
    const Ref<Label> english = Line("Recycle this set into 35" + gap + "?");
    const int at = Strings::IndexOf16(english->VisibleText(), gap);
    const std::optional<float> icon = BeforeMarkAfterBlanks(*english, at, Room, Width);
    ASSERT_TRUE(icon);
    EXPECT_NEAR(*icon + Width / 2, StartOf(*english, at + Room), 1);
    EXPECT_GT(*icon, *MiddleOfBlanks(*english, at) + 1);

    const Ref<Label> french = Line("Recycler cet ensemble en 35" + gap + " ?");
    const int frenchAt = Strings::IndexOf16(french->VisibleText(), gap);
    const std::optional<float> frenchIcon = BeforeMarkAfterBlanks(*french, frenchAt, Room, Width);
    ASSERT_TRUE(frenchIcon);
    EXPECT_NEAR(*frenchIcon + Width / 2, StartOf(*french, frenchAt + Room + 1) - float(french->AdvanceOf(U' ')), 1);

    const Ref<Label> trade = Line("Trade one" + gap + "for one" + gap + "?");
    EXPECT_FALSE(BeforeMarkAfterBlanks(*trade, Strings::IndexOf16(trade->VisibleText(), gap), Room, Width));
    EXPECT_TRUE(MiddleOfBlanks(*trade, Strings::IndexOf16(trade->VisibleText(), gap)));

    // Room too narrow for the icon keeps it in the middle rather than over the word before.
    const Ref<Label> narrow = Line("Recycle into 35" + gap + "?");
    EXPECT_FALSE(BeforeMarkAfterBlanks(*narrow, Strings::IndexOf16(narrow->VisibleText(), gap), Room, 200));
}

} // namespace
} // namespace Zandrel
