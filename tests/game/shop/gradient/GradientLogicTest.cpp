#include <gtest/gtest.h>

#include "game/config/offers/ConfigGradient.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"
#include "game/shop/gradient/GradientGrid.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/gradient/UIGradientPackageWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int GradientGroup = 3, Mix = GradientGroup * GradientLogic::MixFactor;
constexpr int Hours = 72, Week = 7;

/// A ladder of six in group 3: 1 free, 2 paid, 3 free, 4 paid with a chest, 5 free, 6 paid.
class Ladder : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        SetTable("gradient",
                 {"id\tgroup\ttopLink\trewards\tboxId\tpayItem\tlimitTime", "1\t3\t0\t1,10\t0\t0\t72",
                  "2\t3\t1\t1,30|2,2\t0\t611\t0", "3\t3\t2\t3,50\t0\t0\t0", "4\t3\t3\t1,80|102,1\t1\t612\t0",
                  "5\t3\t4\t103,1\t0\t0\t0", "6\t3\t5\t1,150\t0\t612\t0"});
        SetTable("gradient_box", {"id\tboxId\ticon\trandomItem\trandomNum\titem", "1\t1\t../../secret\t3\t10,5\t2,2"});
        PayManager::s_payCallBack = nullptr;
    }
    void TearDown() override {
        PayManager::s_payCallBack = nullptr;
        WindowTest::TearDown();
    }

    GradientLogic& Logic(int mixId, int startDate = UtilTime::GetServerTime()) {
        GradientLogic& logic = *LogicMgr::Get()->m_GradientLogic;
        logic.Init(mixId, 0, startDate, Week);
        return logic;
    }

    /// The grant of a paid package, as the order's state brings it.
    static void Grant(int itemId, const std::string& extend) {
        const DataCenterUser& user = UserData();
        PayManager::OnCheckInfullSuccess(CheckInfullResDef{{.code = 0, ._pt = 0},
                                                           1,
                                                           user.m_iTotalInfullNum + 199,
                                                           user.GetDiamond(),
                                                           user.GetTicket(),
                                                           itemId,
                                                           extend});
        Settle();
    }

    static Ref<UICongratulationsWindow> Reward() { return UI::Get()->FindVisibleWindow<UICongratulationsWindow>(); }
};

TEST_F(Ladder, TheViewEndsOnTheLastPackageAndOnlyTheNextOneIsOpen) {
    struct Case {
        int taken, top, last;
        List<int> unlocked;
        bool free;
    };
    for (const Case& c : List<Case>{{0, 1, 3, {1}, true},
                                    {2, 3, 5, {3}, true},
                                    {3, 4, 6, {4}, false},
                                    {5, 4, 6, {4, 6}, false},
                                    {6, 4, 6, {4}, false}}) {
        const GradientLogic& logic = Logic(Mix + c.taken);
        ASSERT_TRUE(logic.GetTopGradient()) << c.taken;
        ASSERT_TRUE(logic.GetLastShown()) << c.taken;
        EXPECT_EQ(logic.GetTopGradient()->id, c.top) << c.taken;
        EXPECT_EQ(logic.GetLastShown()->id, c.last) << c.taken;
        for (int id = 1; id <= 6; ++id) {
            EXPECT_EQ(logic.IsUnlocked(id), c.unlocked.Contains(id)) << c.taken << " " << id;
            EXPECT_EQ(logic.IfBought(id), id <= c.taken) << c.taken << " " << id;
        }
        EXPECT_EQ(logic.HaveFreePackage(), c.free) << c.taken;
    }
    EXPECT_FALSE(Logic(0).HaveFreePackage());
}

TEST_F(Ladder, TheLadderClosesAfterItsHoursAndAsksForTheNextCycleAfterItsDays) {
    const int now = UtilTime::GetServerTime();
    EXPECT_EQ(Logic(Mix, 1'700'000'000).GetEndTime(), 1'700'259'200);
    EXPECT_EQ(Logic(Mix, now - Hours * 3600 + 1).GetLeftTime(), 1);
    EXPECT_TRUE(Logic(Mix, now - Hours * 3600 + 1).IsOpen());
    EXPECT_FALSE(Logic(Mix, now - Hours * 3600).IsOpen());
    EXPECT_FALSE(Logic(Mix, now - Week * 86400 + 1).CheckRefresh());
    EXPECT_TRUE(Logic(Mix, now - Week * 86400).CheckRefresh());
    // A cycle longer than the clock can count is not over.
    LogicMgr::Get()->m_GradientLogic->Init(Mix, 0, now, 30000);
    EXPECT_FALSE(LogicMgr::Get()->m_GradientLogic->CheckRefresh());
    // A group without a ladder has no end, and shows nowhere.
    EXPECT_EQ(Logic(9 * GradientLogic::MixFactor).GetEndTime(), 0);
    EXPECT_FALSE(Logic(9 * GradientLogic::MixFactor).IsOpen());
}

// With no ladder window and no purchase waiting (a purchase submitted again after a restart), the grant completes the
// take itself: the ladder moves on once, and both awards are shown and credited.
TEST_F(Ladder, AGrantThatNoPurchaseWaitsForMovesTheLadderAndShowsBothAwardsOnce) {
    GradientLogic& logic = Logic(Mix + 1);
    const int diamonds = UserData().GetDiamond(), coins = UserData().GetRMoney();
    Grant(611, R"({"num":"30002","baseAward":"1,30|2,2","boxAward":"3,20"})");
    EXPECT_EQ(logic.MixId(), Mix + 2);
    ASSERT_TRUE(Reward());
    Reward()->Hide();
    Settle();
    EXPECT_EQ(UserData().GetDiamond(), diamonds + 30);
    ASSERT_TRUE(Reward()) << "the chest's award";
    Reward()->Hide();
    Settle();
    EXPECT_EQ(UserData().GetRMoney(), coins + 20);
    EXPECT_FALSE(Reward());
    logic.OnBoughtBack();
    Settle();
    EXPECT_FALSE(Reward());
}

// A purchase that the ladder waits for completes through its callback: a cancelled sheet moves nothing, a paid one
// plays the take in the open window, during which the back key does nothing.
TEST_F(Ladder, APurchaseOfTheOpenWindowCompletesThroughItsCallbackAndHoldsTheBackKey) {
    GradientLogic& logic = Logic(Mix + 1);
    const auto window = UI::Get()->GetWindow<UIGradientPackageWindow>();
    window->Show();
    Settle();
    logic.PayResultCallBack(0);
    EXPECT_EQ(logic.MixId(), Mix + 1);
    PayManager::s_payCallBack = {&logic, &GradientLogic::PayResultCallBack};
    Grant(611, R"({"num":"30002","baseAward":"1,30|2,2","boxAward":""})");
    EXPECT_EQ(logic.MixId(), Mix + 2);
    EXPECT_TRUE(window->IsTaking());
    PressBack();
    EXPECT_TRUE(window->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return bool(Reward()); }, 5));
    Reward()->Hide();
    ASSERT_TRUE(RunUntil([&] { return !window->IsTaking(); }, 10));
    // Without a service here an alert may stand over it by now; the key is the window's once the take is over.
    window->HandleEscape();
    Settle();
    EXPECT_FALSE(window->IsVisible());
}

// Time spent away from the game shows at the next tick, not a second less than before.
TEST_F(Ladder, TheCountdownShowsTheTimeLeftAfterTimeInTheBackground) {
    GradientLogic& logic = Logic(Mix + 1);
    const auto window = UI::Get()->GetWindow<UIGradientPackageWindow>();
    window->Show();
    Settle();
    const int before = window->ShownLeftTime();
    UtilTime::JuageServerTimeOffset(UtilTime::GetServerMSTime() + 600'000);
    RunSeconds(1.2f);
    EXPECT_NEAR(window->ShownLeftTime(), logic.GetLeftTime(), 1);
    EXPECT_LE(window->ShownLeftTime(), before - 600);
}

// A chest picture whose name leaves its folder counts as missing: the common chest is drawn.
TEST_F(Ladder, AChestNamedOutsideItsFolderFallsBackToTheCommonChest) {
    Logic(Mix + 3);
    const auto window = UI::Get()->GetWindow<UIGradientPackageWindow>();
    window->Show();
    Settle();
    const List<Ref<GradientGrid>>& grids = window->Grids();
    ASSERT_FALSE(grids.empty());
    EXPECT_EQ(grids.front()->PackageId(), 4);
    EXPECT_TRUE(TakeErrors().Any([](const std::string& error) { return error.find("../../secret") != error.npos; }));
}

} // namespace
} // namespace Zandrel
