#include "game/events/BattlePassLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/EventRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

/// 1 June 2027, 00:00 UTC: the end of May's season.
constexpr int JuneFirst = 1'811'808'000;
constexpr int Day = UtilTime::DAY_SECOND;

class BattlePass : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_iUserID = 100;
        LogicMgr::Get()->InitSystemActivityLogicDic();
        SetTable("battle_pass", {"id\texp\treward\texReward\ttotalExp", "1\t0\t1,10\t1,20\t0",
                                 "2\t100\t1,10\t1,20\t100", "3\t150\t\t1,20\t250", "4\t200\t1,10\t1,20\t450"});
        SetClock(JuneFirst - 10 * Day);
        Pass().Init(0, 0, {}, {}, 0, 50);
    }
    static void SetClock(int64_t unixSeconds) { UtilTime::JuageServerTimeOffset(unixSeconds * 1000); }
    static BattlePassLogic& Pass() { return *LogicMgr::Get()->m_BattlePassLogic; }
};

TEST_F(BattlePass, ExperienceReachesLevelsByTheirTotals) {
    struct Case {
        int exp;
        int level;
        int pastLevel;
        int toTop;
    };
    for (const auto& [exp, level, pastLevel, toTop] :
         {Case{0, 1, 0, 450}, Case{99, 1, 99, 351}, Case{100, 2, 0, 350}, Case{260, 3, 10, 190}, Case{449, 3, 199, 1},
          Case{450, 4, 0, 0}, Case{900, 4, 450, -450}}) {
        User().m_iBpExp = exp;
        EXPECT_EQ(Pass().GetTargetLevel(), level) << exp;
        EXPECT_EQ(Pass().GetNowLevelExp(), pastLevel) << exp;
        EXPECT_EQ(Pass().GetPayMaxExp(), toTop) << exp;
    }
    EXPECT_EQ(Pass().GetMaxLevel(), 4);
}

TEST_F(BattlePass, ClaimListsGrowToTheLevelsAndOnlyReachedUnclaimedLevelsPay) {
    Pass().Init(260, 0, {1, 0}, {}, 0, 50);
    EXPECT_EQ(User().m_BpBaseReward, (List<int>{1, 0, 0, 0}));
    EXPECT_EQ(User().m_BpAdvancedReward, (List<int>{0, 0, 0, 0}));
    EXPECT_FALSE(Pass().CanGetReward(1, false));
    EXPECT_TRUE(Pass().CanGetReward(2, false));
    EXPECT_FALSE(Pass().CanGetReward(4, false));
    EXPECT_FALSE(Pass().CanGetReward(0, false));
    // Without the upgrade, advanced rewards neither pay nor count.
    EXPECT_FALSE(Pass().CanGetReward(1, true));
    EXPECT_EQ(Pass().GetTopRewards(), 2);
    Pass().Init(260, 0, {1, 1, 1}, {}, 0, 50);
    EXPECT_FALSE(Pass().HaveRewards());
    EXPECT_EQ(Pass().GetTopRewards(), 3);
    Pass().PayResultCallBack(0);
    EXPECT_EQ(User().m_iBuyAdvancement, 0);
    int upgraded = 0;
    Pass().onHandleButtlePassUpgrage.Add(this, [&] { ++upgraded; });
    Pass().PayResultCallBack(1);
    EXPECT_EQ(upgraded, 1);
    EXPECT_TRUE(Pass().CanGetReward(1, true));
    EXPECT_EQ(Pass().GetTopRewards(), 1);
    Pass().onHandleButtlePassUpgrage.Clear();

    // A longer list than the table keeps its length; a reset clears but keeps lengths.
    Pass().Init(260, 1, {1, 1, 1, 1, 1}, {1}, 0, 50);
    EXPECT_EQ(User().m_BpBaseReward.size(), 5u);
    Pass().Reset();
    EXPECT_EQ(User().m_BpBaseReward, (List<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(User().m_iBpExp, 0);
    EXPECT_EQ(User().m_iBuyAdvancement, 0);
    EXPECT_EQ(User().m_iBpWeekMax, 0);
}

TEST_F(BattlePass, StoryChoicesAddExperienceUpToTheWeeksCap) {
    struct Case {
        int weekExp;
        int add;
        int gained;
        int weekAfter;
    };
    // The week's experience may already stand above its cap: the season's never falls.
    for (const auto& [weekExp, add, gained, weekAfter] :
         {Case{0, 30, 30, 30}, Case{40, 30, 10, 50}, Case{50, 30, 0, 50}, Case{40, 10, 10, 50}, Case{60, 30, 0, 50}}) {
        Pass().Init(200, 0, {}, {}, weekExp, 50);
        int raised = 0;
        Pass().onSelectBookOption.Add(this, [&] { ++raised; });
        Pass().SelectBookOption(add);
        EXPECT_EQ(User().m_iBpExp, 200 + gained) << weekExp << "+" << add;
        EXPECT_EQ(User().m_iBpWeekExp, weekAfter) << weekExp << "+" << add;
        EXPECT_EQ(raised, 1);
        Pass().onSelectBookOption.Clear();
    }
}

TEST_F(BattlePass, RepliesMarkClaimsAndAddBoughtExperience) {
    Pass().Init(450, 1, {}, {}, 0, 50);
    Pass().tempTypeBpGetReward = BattlePassLogic::AdvancedReward;
    Pass().tempLevelBpGetReward = 2;
    Pass().HandleBpGetReward(BpGetRewardResDef{{}, "1,20"});
    EXPECT_EQ(User().m_BpAdvancedReward, (List<int>{0, 1, 0, 0}));
    EXPECT_EQ(User().m_BpBaseReward, (List<int>{0, 0, 0, 0}));
    Pass().m_iParagraph = 4;
    Pass().HandleBpGetAllReward(BpGetAllRewardResDef{{}, {1, 3, 9}, {1, 0}, "1,30"});
    EXPECT_EQ(User().m_BpBaseReward, (List<int>{1, 0, 1, 0}));
    EXPECT_EQ(User().m_BpAdvancedReward, (List<int>{1, 1, 0, 0}));
    EXPECT_EQ(Pass().m_iParagraph, 0);

    int bought = 0;
    Pass().onHandleBpUpgradeLevel = Action<>(this, [&] { ++bought; });
    Pass().tempBuyExp = 60;
    Pass().HandleBpUpgradeLevel();
    EXPECT_EQ(User().m_iBpExp, 510);
    EXPECT_EQ(bought, 1);
    Pass().onHandleBpUpgradeLevel = nullptr;
}

// The service stamps an answer with its own time, and answers in the season in which the request came: an answer of
// an ended season changes nothing of the one on screen, and one of a season not yet begun here begins it.
TEST_F(BattlePass, AnAnswerCountsInTheSeasonItWasStampedIn) {
    Pass().Init(250, 1, {1}, {}, 0, 50);
    Pass().tempBuyExp = 60;
    Pass().HandleBpUpgradeLevel(JuneFirst - 40 * Day);
    EXPECT_EQ(User().m_iBpExp, 250);
    Pass().HandleBpUpgradeLevel(JuneFirst - Day);
    EXPECT_EQ(User().m_iBpExp, 310);
    Pass().HandleBpUpgradeLevel(JuneFirst + 2);
    EXPECT_EQ(User().m_iBpExp, 60);
    EXPECT_EQ(User().m_iBuyAdvancement, 0);
    EXPECT_EQ(User().m_BpBaseReward, (List<int>{0, 0, 0, 0}));
    // May's end, seen here after that answer, leaves June as it is.
    SetClock(JuneFirst + 5);
    Pass().EndSeason(JuneFirst);
    EXPECT_EQ(User().m_iBpExp, 60);
}

// An upgrade counts from when the service says: this season's opens the golden rewards at once, an ended season's
// opens nothing of this one, and one paid for a season to come opens that season as it begins.
TEST_F(BattlePass, AnUpgradeOpensTheSeasonItWasGrantedFor) {
    int upgraded = 0;
    Pass().onHandleButtlePassUpgrage.Add(this, [&] { ++upgraded; });
    Pass().TakePass(JuneFirst - 40 * Day);
    EXPECT_EQ(User().m_iBuyAdvancement, 0);
    Pass().TakePass(JuneFirst + 3 * Day);
    EXPECT_EQ(User().m_iBuyAdvancement, 0);
    EXPECT_EQ(upgraded, 0);
    Pass().TakePass(JuneFirst - 20 * Day);
    EXPECT_EQ(User().m_iBuyAdvancement, 1);
    EXPECT_EQ(upgraded, 1);
    SetClock(JuneFirst);
    Pass().EndSeason(JuneFirst);
    EXPECT_EQ(User().m_iBuyAdvancement, 1);
    EXPECT_EQ(upgraded, 2);
    Pass().EndSeason(JuneFirst + 30 * Day);
    EXPECT_EQ(User().m_iBuyAdvancement, 0);
    Pass().onHandleButtlePassUpgrage.Clear();
}

TEST_F(BattlePass, TheItemShowsTheSeasonsEndInItsLastEightDays) {
    struct Case {
        int now;
        int end;
    };
    for (const auto& [now, end] : {Case{JuneFirst - 8 * Day, 0}, Case{JuneFirst - 8 * Day + 1, JuneFirst},
                                   Case{JuneFirst - 1, JuneFirst}, Case{JuneFirst, 0}}) {
        SetClock(now);
        EXPECT_EQ(Pass().GetEndTime(), end) << JuneFirst - now;
    }
}

} // namespace
} // namespace Zandrel
