#include "game/playerdata/DataCenterUser.h"
#include "game/support/WindowTest.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

struct RewardsTest : WindowTest {
    static Ref<UICongratulationsWindow> Window() { return UI::Get()->GetWindow<UICongratulationsWindow>(); }
    static void Claim() {
        RunSeconds(3);
        TapText("^text_claim");
    }
    Action<> Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(RewardsTest, SixEntriesTakeTwoPagesAndAnUnknownOneAsksFirst) {
    User().SetDiamond(0);
    User().SetTicket(0);
    Window()->ShowWindow("1,11|2,12|3,13|102,14|1,15|987654,16", 0, Count());
    Claim();
    RunSeconds(3);
    EXPECT_TRUE(Shows("15"));
    EXPECT_FALSE(Shows("13"));
    Claim();
    Settle();
    EXPECT_TRUE(Shows("^text_unknow_prop"));
    EXPECT_EQ(User().GetDiamond(), 0);

    Tap("UIAlertWindow/btnConfirm");
    RunSeconds(2);
    EXPECT_EQ(User().GetDiamond(), 26);
    EXPECT_EQ(User().GetTicket(), 12);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardsTest, NoRewardIsLostToTheNextOne) {
    User().SetDiamond(0);
    const Action<> showAnother{this, [this] { Window()->ShowWindow("1,20", 0, Count()); }};
    Window()->ShowWindow("1,1", 0, showAnother, EAwardReasonType::NORMAL, false, true);
    Window()->ShowWindow("1,300||2", 0, Count());
    EXPECT_EQ(User().GetDiamond(), 21);
    Claim();
    RunSeconds(2);
    EXPECT_EQ(User().GetDiamond(), 321);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Window()->IsVisible());
}

TEST(UtilUI, SplitsLongTextsAndRoundsDiscounts) {
    const struct {
        std::string (*split)(std::string&);
        std::string text;
        const char *first, *rest;
    } cases[] = {
        {UtilUI::SplitLongText, "one two three", "one...", "two three"},
        {UtilUI::SplitLongText, "one", "...", "one"},
        {UtilUI::SplitLongText2, "one two three four", "one two three...", "four"},
        {UtilUI::SplitLongText2, "a longword", "...", "a longword"},
    };
    for (auto [split, text, first, rest] : cases) {
        EXPECT_EQ(split(text), rest);
        EXPECT_EQ(text, first);
    }
    EXPECT_EQ(UtilUI::GetDiscountNumer(100, 68), "30%");
    EXPECT_EQ(UtilUI::GetDiscountNumer(100, 67), "35%");
    EXPECT_EQ(UtilUI::GetDiscountNumer(0, 0), "0%");
}

} // namespace
} // namespace Zandrel
