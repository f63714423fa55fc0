#include "engine/canvas/text/Label.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/WindowTest.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/IBalanceDisplay.h"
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

TEST_F(RewardsTest, CurrenciesFlyToTheLobbyAQuarterSecondApartAndEachCountsUpOnce) {
    User().SetDiamond(100);
    User().SetTicket(2);
    User().SetRMoney(0);
    // The lobby's pictures are not in the tests' content, and each such error is reported to a service that is not
    // there. Its failures, which come as the network answers, are not handed over, lest their alerts cover the claim.
    SimpleMsgDispatchCenter::Get()->m_bIsAction = false;
    // Up without showing, which would ask that service.
    const Ref<UIWindow> lobby = UI::Get()->GetWindow("UILobbyWindow");
    lobby->GetNode()->SetActive(true);
    dynamic_cast<IBalanceDisplay&>(*lobby).RedrawBalances();
    Window()->ShowWindow("102,1|1,11|2,12|3,13", 0, Count());
    Claim();

    // Coins first, then tickets, then diamonds, whatever the order of the reward. A prop at the end would redraw the
    // counters at once.
    const std::string counters[] = {"labRMoney", "labTicket", "labDiamond"};
    const int ends[] = {13, 14, 111};
    float firstRise[3] = {-1, -1, -1};
    List<int> seen[3] = {{0}, {2}, {100}};
    for (float time = 0; time < 4; time += FrameSeconds) {
        for (int i = 0; i < 3; ++i) {
            const int shown = std::stoi(lobby->GetNode()->FindDescendant(counters[i])->Get<Label>()->VisibleText());
            if (seen[i].back() != shown) seen[i].push_back(shown);
            if (seen[i].Count() == 2 && firstRise[i] < 0) firstRise[i] = time;
        }
        RunFrames();
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(counters[i]);
        EXPECT_EQ(seen[i], (List<int>{seen[i].front(), ends[i]}));
    }
    // Within the frames that the counters' own motions take to start.
    EXPECT_NEAR(firstRise[1] - firstRise[0], 0.25f, 3 * FrameSeconds);
    EXPECT_NEAR(firstRise[2] - firstRise[1], 0.25f, 3 * FrameSeconds);
    EXPECT_EQ(User().GetRMoney(), 13);
    EXPECT_EQ(User().GetTicket(), 14);
    EXPECT_EQ(User().GetDiamond(), 111);
    EXPECT_EQ(calls, 1);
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
