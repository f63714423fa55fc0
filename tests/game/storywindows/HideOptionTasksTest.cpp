/*
 * These tests follow the hidden option tasks of one book from its configuration to the claimable
 * reward. Configure puts the tasks on the book, AddProgress marks one as reached, and
 * GetTaskInfoByBigId returns the centre with counts and red dots. What was reached and claimed
 * lives in the book's reading record, which the centre has to agree with.
 */
#include "game/kernel/LogicMgr.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/storywindows/StoryWindowsTest.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"

namespace Zandrel {
namespace {

struct HideOptionTasksTest : StoryWindowsTest {
    static UIHideOptionTaskLogic& Logic() { return *LogicMgr::Get()->m_HideOptionTaskLogic; }
    // The first number of each pair is the task's id. The award is the same for every test, and
    // its second number, 30, is the amount.
    static void Configure(List<List<int>> tasks) {
        Book()->m_hideOptionConfigInfo = MakeShared<HideOptionConfigInfo>(HideOptionConfigInfo{tasks, "1,30"});
    }
};

TEST_F(HideOptionTasksTest, ABookWithoutTasksHasNoCentre) {
    EXPECT_FALSE(Logic().GetTaskInfoByBigId(Story));
    EXPECT_FALSE(Book()->IsChoiceTask());
    // Progress on a book without configuration is dropped and must not create a centre.
    Logic().AddProgress(Story, 7);
    EXPECT_FALSE(Logic().GetTaskInfoByBigId(Story));
}

TEST_F(HideOptionTasksTest, ATaskReachedTwiceCountsOnceAndTheLastMakesTheRewardClaimable) {
    Configure({{7, 1}, {8, 2}});
    const auto center = Logic().GetTaskInfoByBigId(Story);
    ASSERT_TRUE(center);
    EXPECT_EQ(center->GetAwardAmount(), 30);
    Logic().AddProgress(Story, 7);
    Logic().AddProgress(Story, 7);
    EXPECT_EQ(center->GetFinishedTaskCount(), 1);
    EXPECT_FALSE(center->IsClaimable());
    // The total dot lights with the first task reached, while the award dot waits for the last.
    EXPECT_TRUE(center->m_TotalRedPoint->State());
    EXPECT_FALSE(center->m_AwardRedPoint->State());

    Logic().AddProgress(Story, 8);
    EXPECT_TRUE(center->IsClaimable());
    EXPECT_TRUE(center->m_AwardRedPoint->State());
}

TEST_F(HideOptionTasksTest, AnUnknownTaskCountsAndLightsNoDot) {
    Configure({{7, 1}});
    Logic().AddProgress(Story, 99);
    const auto center = Logic().GetTaskInfoByBigId(Story);
    // Id 99 is not configured and still raises the count to 1, so the count alone does not prove
    // that task 7 was reached.
    EXPECT_EQ(center->GetFinishedTaskCount(), 1);
    EXPECT_FALSE(center->GetTaskById(7)->redPoint->State());
}

TEST_F(HideOptionTasksTest, NoTasksAreClaimableAtOnceUnlessClaimed) {
    Configure({});
    // With no tasks, none is left to reach, so the reward is open from the start.
    EXPECT_TRUE(Logic().GetTaskInfoByBigId(Story)->IsClaimable());
    // The record is put in after the centre was built; its leading 1 marks the reward as claimed,
    // and the next lookup has to take that over.
    Book()->GetReadRecord()->m_HideOptionUnlockInfo = MakeShared<HideOptionUnLockInfo>(HideOptionUnLockInfo{1, {}});
    EXPECT_FALSE(Logic().GetTaskInfoByBigId(Story)->IsClaimable()) << "a record that came later is merged";
}

TEST_F(HideOptionTasksTest, ProgressIsTheReadingRecordsAndRedDotsOutliveALogin) {
    Configure({{7, 1}, {8, 1}});
    Book()->GetReadRecord()->m_HideOptionUnlockInfo = MakeShared<HideOptionUnLockInfo>(HideOptionUnLockInfo{0, {7}});
    Logic().AddProgress(Story, 8);
    // The new id joins the 7 that the record already held, so earlier progress is kept and the two
    // tasks are complete.
    EXPECT_EQ(Book()->GetReadRecord()->m_HideOptionUnlockInfo->u, (List<int>{7, 8}));
    const auto center = Logic().GetTaskInfoByBigId(Story);
    EXPECT_TRUE(center->IsClaimable());
    EXPECT_TRUE(center->m_AwardRedPoint->State());

    // A second logic object starts without any centre, so dots that are lit in it must come from
    // what is kept outside the first one.
    UIHideOptionTaskLogic fresh;
    const auto rebuilt = fresh.GetTaskInfoByBigId(Story);
    EXPECT_TRUE(rebuilt->GetTaskById(8)->redPoint->State());
    EXPECT_TRUE(rebuilt->m_AwardRedPoint->State());
}

} // namespace
} // namespace Zandrel
