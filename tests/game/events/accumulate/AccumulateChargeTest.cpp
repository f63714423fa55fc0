/*
 * Tests the accumulated-charge event from two sides. As plain data, a ladder of tiers is claimed,
 * which pays the reached tiers and moves the mark of the last one claimed. Through the day logic,
 * purchases raise the progress by at most one a day. Both tests build their state from the same
 * ladder helper, the second one with nothing charged or claimed.
 */
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/ChargeRecords.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

// `rewardGot` holds the id of the last tier claimed, with 0 for none, so the ids have to rise
// together with the levels.
DataAccumulateChargeInfo Ladder(int progress, int rewardGot) {
    DataAccumulateChargeInfo state{.progress = progress, .rewardGot = rewardGot};
    state.config.configList = {{.id = 1, .level = 100, .reward = "1,10"},
                               {.id = 2, .level = 300, .reward = "2,1"},
                               {.id = 3, .level = 600, .reward = "3,30"},
                               {.id = 4, .level = 1000, .reward = "1,50"}};
    return state;
}

TEST(AccumulateCharge, AClaimTakesEveryReachedTierAboveTheLastClaimed) {
    struct Case {
        int progress, rewardGot;
        const char* reward;
        int got;
        bool more, all;
    };
    // With progress 700 and tier 1 claimed, tiers 2 (300) and 3 (600) are due while tier 4 still
    // needs 1000, so the claim pays "2,1|3,30" and the mark moves to 3.
    const Case cases[] = {
        {99, 0, "", 0, false, false},          {600, 0, "1,10|2,1|3,30", 3, false, false},
        {700, 1, "2,1|3,30", 3, false, false}, {1000, 3, "1,50", 4, false, true},
        {5000, 4, "", 4, false, true},
    };
    for (const Case& c : cases) {
        DataAccumulateChargeInfo state = Ladder(c.progress, c.rewardGot);
        // This has to be asked before GetReward, which moves the mark: the same question below
        // then gives the answer after the claim.
        EXPECT_EQ(state.HasReward(), std::string_view(c.reward) != "") << c.progress;
        EXPECT_EQ(state.GetReward(), c.reward) << c.progress;
        EXPECT_EQ(state.rewardGot, c.got) << c.progress;
        EXPECT_EQ(state.HasReward(), c.more) << c.progress;
        EXPECT_EQ(state.HasAllReward(), c.all) << c.progress;
    }
    EXPECT_TRUE(DataAccumulateChargeInfo{}.HasAllReward()); // no tiers count as all claimed
}

using AccumulateChargeDays = GameTest;

TEST_F(AccumulateChargeDays, CountsOnePurchaseADay) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    AccumulateChargeDayLogic& days = *LogicMgr::Get()->m_AccumulateChargeDayLogic;
    days.AddProcess({0, 1}); // without a state nothing counts
    days.m_Data = MakeShared<DataAccumulateChargeInfo>(Ladder(0, 0));
    days.AddProcess({0, 1});
    days.AddProcess({0, 1});
    EXPECT_EQ(days.m_Data->progress, 1);
    // Ageing the last count by a day stands in for waiting until tomorrow, so the next purchase
    // counts again.
    days.m_Data->updateTime -= UtilTime::DAY_SECOND;
    days.AddProcess({0, 1});
    EXPECT_EQ(days.m_Data->progress, 2);
}

} // namespace
} // namespace Zandrel
