/*
 * Shows shelf windows more than once with different book lists and checks that nothing of the
 * earlier showing, neither surplus cards nor a half-finished slide, carries over into the next.
 */
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/lobby/shelves/BookShelfWindows.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class BookShelf : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
    }
};

TEST_F(BookShelf, CardsAreReusedAndTheLatestListDecidesHowManyShow) {
    const auto shelf = UI::Get()->ShowWindow<UINormalBookShelfWindowB>();
    shelf->ShowWindow("Picks", {1, 2, 3, 4}, "custom_1", MoudleName::Custom);
    Settle();
    EXPECT_EQ(shelf->ShownCards(), 4);
    // The same window takes a shorter list without being hidden first, so two of its four cards
    // have to disappear.
    shelf->ShowWindow("Picks", {1, 2}, "custom_1", MoudleName::Custom);
    Settle();
    EXPECT_EQ(shelf->ShownCards(), 2);
    EXPECT_TRUE(shelf->GetNode()->FindDescendant("bannerCover") && shelf->GetNode()->FindDescendant("megaCover"));
}

TEST_F(BookShelf, ClosingDuringTheSlideInLeavesItAtRestAndHidden) {
    const auto shelf = UI::Get()->ShowWindow<UINormalBookShelfWindowA>();
    // The resting place is read before the books are shown. Hiding after 0.1 seconds interrupts
    // the slide, and the next showing must still end here, not where the first was cut off.
    const Vec2 rest = shelf->GetNode()->FindDescendant("selfRect")->AnchoredPosition();
    shelf->ShowWindow("Picks", {1, 2}, "custom_1", MoudleName::Custom);
    RunSeconds(0.1f);
    shelf->Hide();
    RunSeconds(1);
    EXPECT_FALSE(shelf->IsVisible());
    shelf->ShowWindow("Picks", {1}, "custom_1", MoudleName::Custom);
    RunSeconds(1);
    EXPECT_EQ(shelf->GetNode()->FindDescendant("selfRect")->AnchoredPosition(), rest);
}

} // namespace
} // namespace Zandrel
