/*
 * Checks how UIUpdatePanel::ParseWeekly sorts a flat schedule into lists keyed by day, with key -1
 * for the page of every book.
 */
#include "game/lobby/updates/UIUpdateWindow.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

List<int> Ids(const List<LobbySchedule>& entries) {
    List<int> ids;
    for (const auto& entry : entries) ids.push_back(entry.bookId);
    return ids;
}

TEST(UpdateSchedule, EachBookIsOnItsDaysAndOnceOnThePageOfEveryBook) {
    const List<LobbySchedule> schedule = {
        {.index = 1, .bookId = 5}, {.index = 4, .bookId = 5}, {.index = -1, .bookId = 8}};
    // Book 5 has entries for days 1 and 4, so it is on both days but once under -1; book 8 is
    // under -1 only.
    const auto weekly = UIUpdatePanel::ParseWeekly(schedule);
    EXPECT_EQ(Ids(weekly[-1]), (List<int>{5, 8}));
    EXPECT_EQ(Ids(weekly[1]), List<int>{5});
    EXPECT_EQ(Ids(weekly[4]), List<int>{5});
    // A day without entries has no key at all, not an empty list.
    for (int day : {0, 2, 3, 5, 6}) EXPECT_FALSE(weekly.Contains(day)) << day;
}

TEST(UpdateSchedule, AnEmptyScheduleStillHasThePageOfEveryBook) {
    const auto weekly = UIUpdatePanel::ParseWeekly({});
    EXPECT_EQ(weekly.Count(), 1);
    EXPECT_TRUE(weekly[-1].empty());
}

TEST(UpdateSchedule, AFinishedEntryAndDayEntriesOfOneBookAreListedTwice) {
    const auto weekly = UIUpdatePanel::ParseWeekly({{.index = -1, .bookId = 3}, {.index = 2, .bookId = 3}});
    // Only day entries are merged: the -1 entry adds book 3 and its day 2 entry adds it again.
    EXPECT_EQ(Ids(weekly[-1]), (List<int>{3, 3}));
}

} // namespace
} // namespace Zandrel
