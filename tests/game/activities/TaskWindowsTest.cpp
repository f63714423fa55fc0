#include "game/activities/tasks/UIGetBoxRewardWindow.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

struct BoxReward : WindowTest {
    static Ref<UIGetBoxRewardWindow> Box() { return UI::Get()->GetWindow<UIGetBoxRewardWindow>(); }
    void SetUp() override {
        WindowTest::SetUp();
        User().SetDiamond(0);
        User().SetTicket(0);
    }
    Action<> Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(BoxReward, EveryWayOutCreditsTheGrantedBoxOnceAndRunsTheCallbackOnce) {
    struct Case {
        std::string_view way;
        void (*leave)();
    };
    for (const auto& [way, leave] :
         {Case{"cross", [] { Tap("UIGetBoxRewardWindow/btnCancel"); }}, Case{"back", [] { PressBack(); }},
          Case{"claim", [] { TapText("^text_claim"); }}}) {
        SCOPED_TRACE(way);
        User().SetDiamond(0);
        User().SetTicket(0);
        calls = 0;
        Box()->ShowWindow("1,10|2,2", 0, Count(), false);
        RunSeconds(3);
        leave();
        Settle();
        Box()->Hide();
        Settle();
        // Diamonds and tickets each to their own balance.
        EXPECT_EQ(User().GetDiamond(), 10);
        EXPECT_EQ(User().GetTicket(), 2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Box()->IsVisible());
    }
}

TEST_F(BoxReward, AnEmptyBoxClosesAtOnceAndStillCallsBack) {
    Box()->ShowWindow("", 0, Count(), true);
    Settle();
    EXPECT_FALSE(Box()->IsVisible());
    EXPECT_EQ(calls, 1);
}

TEST_F(BoxReward, ANewBoxCreditsTheOneStillOpen) {
    Box()->ShowWindow("1,10", 0, Count(), false);
    Box()->ShowWindow("2,3", 0, Count(), false);
    EXPECT_EQ(User().GetDiamond(), 10);
    EXPECT_EQ(calls, 1);
    RunSeconds(3);
    TapText("^text_claim");
    Settle();
    EXPECT_EQ(User().GetTicket(), 3);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Zandrel
