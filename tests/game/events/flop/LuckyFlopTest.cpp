/*
 * Tests the flip-card event's logic without its window. Each test loads a service record through
 * Init, then reads back the chances, the turned prizes and the task counts that the logic derives
 * from it. Collecting prizes and adding task progress change that same state, so the steps within
 * a test build on each other.
 */
#include "game/activities/ECustomActivity.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;

/// The flip cards' own count of chances, prizes and collections, between two logins.
class LuckyFlop : public GameTest {
protected:
    // The base set-up and the logic dictionary come first, since the activity is then put on the
    // logic taken from LogicMgr. It runs from a day ago to a day ahead, which keeps the tests away
    // from both edges.
    void SetUp() override {
        GameTest::SetUp();
        LogicMgr::Get()->InitCustomActivityLogicDic();
        const int now = UtilTime::GetServerTime();
        logic().activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 18,
                                                                             .actiType = 18,
                                                                             .showTime = now - Day,
                                                                             .startTime = now - Day,
                                                                             .endTime = now + Day,
                                                                             .hideTime = now + Day});
    }
    static LuckyFlopLogic& logic() { return *LogicMgr::Get()->m_LuckyFlopLogic; }
};

TEST_F(LuckyFlop, ReadsItsStateAndIgnoresWhatIsPastNineCardsOrTwoTasks) {
    // The lists `r` and `g` have ten entries and `k` has three, one more than is kept: the prize
    // "3,9", the last "1" of `g` and the "7" must all be dropped.
    logic().Init(DataFlipCard{.r = R"(["","","1,10","","","1,5","","","","3,9"])",
                              .t = 2,
                              .g = R"(["0","0","0","0","0","1","0","0","0","1"])",
                              .gi = 951,
                              .k = R"(["1","x","7"])",
                              .config = {.diamondTask = 20, .readTask = 3}});
    EXPECT_EQ(logic().freeTime, 2);
    EXPECT_EQ(logic().flipRewards[2], (List<int>{1, 10}));
    EXPECT_EQ(logic().flipRewards.Count(), 9);
    EXPECT_EQ(logic().gotIndex[5], 1);
    EXPECT_EQ(logic().task, (List<int>{1, 0})); // "x" is logged and skipped
    // Card 5 also holds a prize, "1,5", but `g` marks it as collected, so only the prize of card 2
    // is left.
    EXPECT_EQ(logic().GetFlipGifts(), (List<List<int>>{{1, 10}}));
    TakeErrors();
}

TEST_F(LuckyFlop, MergesTurnedPrizesAndCollectsWhatAPurchaseNamed) {
    logic().Init(DataFlipCard{.r = R"(["","","1,10","","","1,5","","3,2"])", .gi = 951});
    // Cards 2 and 5 hold the same item, so their amounts merge to 10 + 5 = 15; card 7 holds
    // another item and keeps its own entry.
    EXPECT_EQ(logic().GetFlipGifts(), (List<List<int>>{{1, 15}, {3, 2}}));
    EXPECT_TRUE(logic().CanGetGift());
    // The named cards are collected first. The second GetGifts call finds no names left and takes
    // the one prize still open, that of card 7.
    logic().indexs = List<int>{2, 5};
    EXPECT_EQ(logic().GetGifts(), (List<int>{2, 5}));
    EXPECT_EQ(logic().GetFlipGifts(), (List<List<int>>{{3, 2}}));
    EXPECT_EQ(logic().GetGifts(), (List<int>{7}));
    EXPECT_FALSE(logic().CanGetGift());
}

TEST_F(LuckyFlop, EachTaskBringsOneChanceOnce) {
    struct Case {
        int type, amount, chancesAfter;
    };
    logic().Init(DataFlipCard{.gi = 951, .config = {.diamondTask = 20, .readTask = 0}});
    const Case cases[] = {
        {LuckyFlopLogic::Spending, 30, 1}, // past its target: one chance
        {LuckyFlopLogic::Spending, 30, 1}, // and no more
        {LuckyFlopLogic::Reading, 5, 1},   // a target of 0 counts nothing
    };
    // The cases share one state and rely on their order: the second shows that a finished task
    // gives no further chance.
    for (const Case& c : cases) {
        logic().AddTask(c.type, c.amount);
        EXPECT_EQ(logic().freeTime, c.chancesAfter) << c.type;
    }
    // Reading comes first and spending second. Spending stays at 30 rather than 60, because
    // nothing is added once its target of 20 is met.
    EXPECT_EQ(logic().task, (List<int>{0, 30}));
}

} // namespace
} // namespace Zandrel
