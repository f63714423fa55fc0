/*
 * Checks the puzzle event's client-side state without a window or a service. Each test builds a
 * fresh DataCollectPuzzles from a reply whose maps arrive as JSON text, changes it through the
 * same calls an exchange, a recycling or a drop needs, and reads the counts back. Pieces and
 * exchanges are taken by separate calls, so a caller has to make both.
 */
#include <gtest/gtest.h>

#include "game/events/puzzle/DataCollectPuzzles.h"

namespace Zandrel {
namespace {

// Group 7 needs one 101 and two 102, allows one exchange, and offers two more for identity 1 and
// one more for identity 3. Identity 1 is already claimed. Group 8 has "0" for its extras, which
// means none.
DataCollectPuzzles Sample() {
    CollectPuzzleGetInfoResDef res;
    res.exchangeConfigList = {
        {.id = 7, .awardStr = "1,50", .need = "101,1|102,2", .exchangeLimit = 1, .extraTimes = "1,2|3,1"},
        {.id = 8, .awardStr = "1,10", .need = "103,1|104,1", .exchangeLimit = 2, .extraTimes = "0"}};
    res.icons = R"({"101":3,"102":4,"51":2})";
    res.exchangeCount = R"({"7":2})";
    res.extraTimesState = R"({"7":[1]})";
    return DataCollectPuzzles::FromReply(res);
}

TEST(DataCollectPuzzles, CountsTheExchangesLeftWithTheClaimedExtras) {
    DataCollectPuzzles data = Sample();
    // 1 + the VIP pass's 2 − 2 made.
    EXPECT_EQ(data.GetRemainExchangeCount(7), 1);
    EXPECT_FALSE(data.IsAllChancesGained(7));
    // The second call must change nothing: an identity is listed once, so its extra exchange is
    // counted once and the remainder goes from 1 to 2, not 3.
    data.AddReceivedChance(7, DataCollectPuzzles::Diamond_Card);
    data.AddReceivedChance(7, DataCollectPuzzles::Diamond_Card);
    EXPECT_EQ(*data.GetExtraExchangeCountState(7), (List<int>{1, 3}));
    EXPECT_EQ(data.GetRemainExchangeCount(7), 2);
    EXPECT_TRUE(data.IsAllChancesGained(7));
    // A group without extras.
    EXPECT_TRUE(data.IsAllChancesGained(8));
    EXPECT_EQ(data.GetBaseExtraExchangeCount(8, DataCollectPuzzles::VIP_Pass), 0);
    EXPECT_EQ(data.GetRemainExchangeCount(8), 2);
    // An unknown group has no exchanges left.
    EXPECT_EQ(data.GetRemainExchangeCount(99), 0);
}

TEST(DataCollectPuzzles, ExchangingAndRecyclingTakeOnlyTheGroupsPieces) {
    DataCollectPuzzles data = Sample();
    // One exchange takes what the group needs: 101 goes from 3 to 2, and 102 from 4 to 2.
    data.ConsumeOwnedPuzzle(7, DataCollectPuzzles::Exchange);
    data.ConsumeExchangeTimes(7, DataCollectPuzzles::Exchange);
    EXPECT_EQ(data.GetOwnedPuzzleNum(101), 2);
    EXPECT_EQ(data.GetOwnedPuzzleNum(102), 2);
    EXPECT_EQ(data.m_exchangedCount.Get("7"), 3);
    // Recycling sets to 0 only what is there, and counts no exchange.
    data.ConsumeOwnedPuzzle(8, DataCollectPuzzles::Recycle);
    data.ConsumeExchangeTimes(8, DataCollectPuzzles::Recycle);
    EXPECT_FALSE(data.m_ownedPuzzles.Contains("103"));
    EXPECT_FALSE(data.m_exchangedCount.Contains("8"));
    data.ConsumeOwnedPuzzle(7, DataCollectPuzzles::Recycle);
    EXPECT_EQ(data.GetOwnedPuzzleNum(101), 0);
    // Piece 51 is the wild card and is in no group's need, so recycling leaves it alone.
    EXPECT_EQ(data.GetOwnedWildCardNum(), 2);
}

TEST(DataCollectPuzzles, APieceNeverOwnedIsMadeOnlyByAGain) {
    DataCollectPuzzles data = Sample();
    // Neither a loss nor a plain set creates an entry; a gain does. Once the entry exists it stays
    // at 0, and a further loss takes it to -1, as the count has no floor.
    data.AddOwnedPuzzleNum(105, -1);
    EXPECT_FALSE(data.m_ownedPuzzles.Contains("105"));
    data.SetOwnedPuzzleNum(105, 4);
    EXPECT_FALSE(data.m_ownedPuzzles.Contains("105"));
    data.AddOwnedPuzzleNum(105, 1);
    data.SetOwnedPuzzleNum(105, 0);
    data.AddOwnedPuzzleNum(105, -1);
    EXPECT_EQ(data.GetOwnedPuzzleNum(105), -1);
    data.AddOwnedWildCardNum(3);
    EXPECT_EQ(data.m_ownedPuzzles.Get("51"), 5);
    EXPECT_EQ(data.GetExchangeConditionByGroup(7, 102), 2);
    // A piece the group does not ask for gives 1, not 0.
    EXPECT_EQ(data.GetExchangeConditionByGroup(7, 999), 1);
}

// Text that is not JSON must not make FromReply fail; the state is still built.
TEST(DataCollectPuzzles, AStateTextThatDoesNotReadLeavesItsMapEmpty) {
    CollectPuzzleGetInfoResDef res;
    res.icons = "{not json";
    res.exchangeCount = "";
    const DataCollectPuzzles data = DataCollectPuzzles::FromReply(res);
    EXPECT_TRUE(data.m_ownedPuzzles.empty());
    EXPECT_TRUE(data.m_exchangedCount.empty());
}

} // namespace
} // namespace Zandrel
