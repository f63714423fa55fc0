/*
 * Checks the daily bonus tasks from their logic up to the windows that show them. A list arrives
 * as JSON through ParseInfo, which joins its ids to rows of the bonus_rewards table and derives a
 * state for each known task from progress and claims; reports and claims then move those states,
 * and the reset ends the list. The later tests put such lists into the same shared
 * BonusRewardLogic and read the cards and the lobby icon from the node tree. Table, clock and user
 * fields are set first, since the logic reads them while it works.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/floats/UILobbyFloatIcon.h"
#include "game/activities/tasks/BookTaskProgress.h"
#include "game/config/tasks/ConfigBonusReward.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/GameTest.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int Hour = UtilTime::HOUR_SECOND;
constexpr int Midnight = 1'800'000'000 - 1'800'000'000 % Day;

using State = EBonusRewardTaskState;

// Gives each test four tasks of different kinds at 10:00 UTC, with the day's 05:00 reset already
// past. The logic object is reached through LogicMgr, so SetUp clears it before use.
class BonusReward : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_iUserID = 100;
        User().m_iEnabledBonusRewards = 1;
        User().m_iHideTaskResetTime = "05:00:00";
        User().m_iDayFirstLogin = 0;
        // Tasks 1 and 3 share taskType 10 but need 30 and 5, so one report can finish one of them
        // and merely advance the other. The userTaskType values 3, 1, 2, 4 differ from id order,
        // which makes the sorting visible.
        SetTable("bonus_rewards",
                 {"id\tuserTaskType\ttaskType\ttaskNum\treward\tvipReward\tlevel", "1\t3\t10\t30\t1,3\t1,3\t1",
                  "2\t1\t33\t2\t2,1\t2,1\t1", "3\t2\t10\t5\t1,5\t1,5\t1", "4\t4\t12\t1\t1,5\t1,5\t1"});
        SetClock(Midnight + 10 * Hour);
        Bonus().Clear();
        // Must follow SetClock, because the next reset is worked out from the current time: here
        // it is 05:00 of the following day.
        Bonus().InitResetTime();
    }
    static void SetClock(int64_t unixSeconds) { UtilTime::JuageServerTimeOffset(unixSeconds * 1000); }
    static BonusRewardLogic& Bonus() { return *LogicMgr::Get()->m_BonusRewardLogic; }
    // Dereferences the task found, so the id has to be in the current list.
    static State StateOf(int id) { return Bonus().GetTaskById(id)->mState; }
};

TEST_F(BonusReward, AListReadsItsProgressAndClaimsAndIsSortedByKind) {
    // Task 1 has 30 of 30 and is finished; task 2 has 1 of 2. Task 3 has 9 of 5 and both claims.
    // The entries "v_x" and "vv" name no task and leave task 4 with its normal claim.
    EXPECT_TRUE(Bonus().ParseInfo(R"({"ut":7,"l":[1,2,3,4,99],"p":{"1":30,"2":1,"3":9,"4":1},)"
                                  R"("r":["3","v_3","4","v_x","vv"]})"));
    ASSERT_EQ(Bonus().mTaskList.size(), 4u); // 99 has no row
    List<int> order;
    for (const auto& task : Bonus().mTaskList) order.push_back(task.mTaskConfig->id);
    // Sorted by userTaskType: task 2 has 1, task 3 has 2, task 1 has 3 and task 4 has 4.
    EXPECT_EQ(order, (List<int>{2, 3, 1, 4}));
    EXPECT_EQ(StateOf(1), State::Finished);
    EXPECT_EQ(StateOf(2), State::InProgress);
    EXPECT_EQ(Bonus().GetTaskById(2)->mCurProgress, 1);
    EXPECT_EQ(StateOf(3), State::ReceivedVip); // the later entry wins
    EXPECT_EQ(StateOf(4), State::ReceivedCommon);
    EXPECT_TRUE(Bonus().IsOpen());
    EXPECT_TRUE(Bonus().IsHaveFinished());

    // The same list again changes nothing; a later one counts as new and lights the float.
    EXPECT_FALSE(Bonus().ParseInfo(R"({"ut":7,"l":[2]})"));
    // Still four tasks, although the repeated text named one: an equal "ut" keeps the list already
    // held.
    EXPECT_EQ(Bonus().mTaskList.size(), 4u);
    // Set to 0 first, so that the 1 read afterwards can only come from parsing the newer list.
    ISavedPrefs::SetInt(ISavedPrefs::BonusRewardsDayFirstShow, 0, true);
    EXPECT_TRUE(Bonus().ParseInfo(R"({"ut":8,"l":[2]})"));
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::BonusRewardsDayFirstShow, 0, true), 1);
    // A text that does not read counts as none.
    EXPECT_FALSE(Bonus().ParseInfo("{broken"));
    EXPECT_FALSE(Bonus().IsOpen());
    TakeErrors();
}

TEST_F(BonusReward, TheResetIsTheNextTimeOfDayInUtc) {
    struct Case {
        std::string at;
        int now;
        int reset;
    };
    // A reset at exactly the current second counts as still to come; one second later it moves on
    // a day. An empty time means midnight, missing seconds count as zero, and so does the
    // unreadable minute in "5:x:10", which gives 05:00:10.
    for (const auto& [at, now, reset] : {
             Case{"05:00:00", Midnight + 5 * Hour - 1, Midnight + 5 * Hour},
             Case{"05:00:00", Midnight + 5 * Hour, Midnight + 5 * Hour},
             Case{"05:00:00", Midnight + 5 * Hour + 1, Midnight + Day + 5 * Hour},
             Case{"", Midnight + Hour, Midnight + Day},
             Case{"23:30", Midnight + Hour, Midnight + 23 * Hour + 1800},
             Case{"5:x:10", Midnight + Hour, Midnight + 5 * Hour + 10},
         }) {
        User().m_iHideTaskResetTime = at;
        SetClock(now);
        // Repeated for each case, because neither a new clock nor a new time of day moves a reset
        // already worked out.
        Bonus().InitResetTime();
        EXPECT_EQ(Bonus().GetResetTime(), reset) << at << " at " << now - Midnight;
    }
    TakeErrors();
}

TEST_F(BonusReward, ReportsAdvanceOnlyOpenTasksOfTheirKind) {
    ASSERT_TRUE(Bonus().ParseInfo(R"({"ut":1,"l":[1,2,3],"p":{"1":28,"3":4},"r":[]})"));
    TaskLogic& tasks = *LogicMgr::Get()->m_TaskLogic;
    tasks.bookTaskProgressList.clear();
    // One report reaches both tasks of type 10: task 3 goes from 4 to 5 and finishes, task 1 goes
    // from 28 to 29.
    Bonus().UpdateProgress(ETaskKey::UseDiamondsKey, 1);
    EXPECT_EQ(StateOf(3), State::Finished);
    EXPECT_EQ(Bonus().GetTaskById(1)->mCurProgress, 29);
    // Task 1 advanced too but is not queued; the entry belongs to the task that reached its goal.
    ASSERT_EQ(tasks.bookTaskProgressList.size(), 1u);
    EXPECT_EQ(tasks.bookTaskProgressList[0]->taskId, 3);
    EXPECT_EQ(tasks.bookTaskProgressList[0]->taskNeed, 5);
    // A finished task counts no further.
    Bonus().UpdateProgress(ETaskKey::UseDiamondsKey, 5);
    // Held at 5, while the same report took task 1 from 29 past its 30.
    EXPECT_EQ(Bonus().GetTaskById(3)->mCurProgress, 5);
    EXPECT_EQ(StateOf(1), State::Finished);

    // Opening a new book waits for the reader to show its prompt.
    tasks.bookTaskProgressList.clear();
    Bonus().UpdateProgress(ETaskKey::OpenNewBookKey, 1);
    EXPECT_EQ(Bonus().mLastUpdateNewBookTaskId, 2);
    EXPECT_TRUE(tasks.bookTaskProgressList.empty());

    // The count: finished tasks, and for a VIP those whose normal reward is claimed.
    Bonus().HandleGetReward(3, 0);
    EXPECT_EQ(StateOf(3), State::ReceivedCommon);
    User().m_iMonthCardOver = 0;
    EXPECT_EQ(Bonus().GetRewardCount(), 1);
    User().m_iMonthCardOver = UtilTime::GetServerTime() + 30 * Day;
    EXPECT_EQ(Bonus().GetRewardCount(), 2);

    // Disabled, nothing counts.
    User().m_iEnabledBonusRewards = 0;
    Bonus().UpdateProgress(ETaskKey::OpenNewBookKey, 1);
    EXPECT_EQ(Bonus().GetTaskById(2)->mCurProgress, 1);
}

TEST_F(BonusReward, TheResetEndsTheListAndArmsTheNextDay) {
    ASSERT_TRUE(Bonus().ParseInfo(R"({"ut":1,"l":[1,2]})"));
    // InitResetTime would give this same second again, since a reset due now is not yet past.
    // After the reset has been handled, the sync has to arm the one a day later, or the list would
    // end again at once.
    SetClock(Midnight + Day + 5 * Hour); // the reset's own second
    Bonus().HandleBonusRewardsReset();
    EXPECT_FALSE(Bonus().IsOpen());
    Bonus().SyncBonusRewardsData();
    EXPECT_EQ(Bonus().GetResetTime(), Midnight + 2 * Day + 5 * Hour);
    TakeErrors();
}

// The window tests share the one BonusRewardLogic, so each fills in its own table and parses its
// own list before it looks at any node.
class BonusRewardCards : public WindowTest {
protected:
    static std::string Count(const Ref<Node>& icon) {
        return icon->FindDescendant("txtRedPointCount")->Get<Label>()->VisibleText();
    }
};

// A card in progress shows neither its claim button nor its claimed mark; a finished one its button; one claimed whole
// its mark in the button's place, dimmed, where a greyed "Claim" beside "Claimed" read as two states at once; and a
// claim of it opens no claim window.
TEST_F(BonusRewardCards, ACardClaimedWholeShowsItsMarkInPlaceOfItsButtonAndOpensNothing) {
    User().m_iEnabledBonusRewards = 1;
    SetTable("bonus_rewards", {"id\tuserTaskType\ttaskType\ttaskNum\treward\tvipReward\tlevel",
                               "1\t3\t10\t30\t1,3\t1,3\t1", "3\t2\t10\t5\t1,5\t1,5\t1", "4\t4\t12\t1\t1,5\t1,5\t1"});
    BonusRewardLogic& bonus = *LogicMgr::Get()->m_BonusRewardLogic;
    // Task 1 is finished and unclaimed, task 3 has both parts claimed, and task 4 has its normal
    // part alone. So one card of the three carries the mark. Doubled braces are Format's way to
    // write a single one.
    bonus.ParseInfo(Format(R"({{"ut":{0},"l":[1,3,4],"p":{{"1":30,"3":5,"4":1}},"r":["3","v_3","4"]}})",
                           UtilTime::GetServerTime()));
    bonus.InitResetTime();
    const auto window = UI::Get()->GetWindow<UIBonusRewardsWindow>();
    window->ShowWindow({});
    Settle();
    int cards = 0, claimed = 0;
    for (const Ref<UIBonusRewardsTaskCard>& card : window->GetNode()->GetAllInChildren<UIBonusRewardsTaskCard>()) {
        // Inactive cards in the tree are skipped, so the count of 3 below is that of the cards
        // shown.
        if (!card->OwnNode().IsActive()) continue;
        ++cards;
        const bool mark = card->OwnNode().FindDescendant("imgClaimed")->IsActive();
        const bool button = card->OwnNode().FindDescendant("btnClaim")->IsActive();
        const bool inProgress = card->OwnNode().FindDescendant("progressNode")->IsActive();
        EXPECT_EQ(button, !inProgress && !mark) << cards;
        if (mark) {
            ++claimed;
            // The handler is called directly because the button of a claimed card is hidden; the
            // refusal must therefore lie in the handler itself.
            card->OnClaimBtn();
            Settle();
            EXPECT_FALSE(UI::Get()->IsWindowVisible<UIBonusRewardsClaimWindow>());
        }
    }
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(claimed, 1);
    TakeErrors();
}

// A card's bar fills the share of its track that the progress has reached, although the card is filled in before the
// list lays its rows out.
TEST_F(BonusRewardCards, ACardInProgressFillsItsShareOfTheBar) {
    User().m_iEnabledBonusRewards = 1;
    SetTable("bonus_rewards", {"id\tuserTaskType\ttaskType\ttaskNum\treward\tvipReward\tlevel",
                               "1\t3\t10\t20\t1,3\t1,3\t1", "2\t3\t10\t30\t1,3\t1,3\t1"});
    BonusRewardLogic& bonus = *LogicMgr::Get()->m_BonusRewardLogic;
    bonus.ParseInfo(Format(R"({{"ut":{0},"l":[1,2],"p":{{"1":10,"2":27}},"r":[]}})", UtilTime::GetServerTime()));
    bonus.InitResetTime();
    const auto window = UI::Get()->GetWindow<UIBonusRewardsWindow>();
    window->ShowWindow({});
    Settle();
    // Brings the layout up to date before any rectangle is measured, so that the widths are those
    // of the rows as laid out.
    Layout::Flush();
    List<float> shares;
    for (const Ref<UIBonusRewardsTaskCard>& card : window->GetNode()->GetAllInChildren<UIBonusRewardsTaskCard>()) {
        if (!card->OwnNode().IsActive()) continue;
        const Rect track = Canvas::ScreenRect(*card->OwnNode().FindDescendant("imgProgressBottom"));
        const Rect fill = Canvas::ScreenRect(*card->OwnNode().FindDescendant("imgProgress"));
        // Stops the test before the division below if the track has no width.
        ASSERT_GT(track.Width(), 0);
        EXPECT_FLOAT_EQ(fill.min.x, track.min.x);
        shares.push_back(fill.Width() / track.Width());
    }
    ASSERT_EQ(shares.Count(), 2);
    // Sorted so that the checks do not depend on the order in which the cards stand in the tree.
    std::sort(shares.begin(), shares.end());
    EXPECT_NEAR(shares[0], 0.5f, 0.01f) << "10 of 20";
    EXPECT_NEAR(shares[1], 0.9f, 0.01f) << "27 of 30";
    TakeErrors();
}

// The lobby's bonus icon tells how many rewards wait: a plain dot for a new list with nothing to claim yet, the number
// up to nine, and an exclamation mark past it.
TEST_F(BonusRewardCards, TheLobbyIconCountsTheRewardsWaiting) {
    User().m_iEnabledBonusRewards = 1;
    SetTable("bonus_rewards",
             {"id\tuserTaskType\ttaskType\ttaskNum\treward\tvipReward\tlevel", "1\t1\t10\t5\t1,3\t1,3\t1",
              "2\t1\t10\t5\t1,3\t1,3\t1", "3\t1\t10\t5\t1,3\t1,3\t1", "4\t1\t10\t5\t1,3\t1,3\t1",
              "5\t1\t10\t5\t1,3\t1,3\t1", "6\t1\t10\t5\t1,3\t1,3\t1", "7\t1\t10\t5\t1,3\t1,3\t1",
              "8\t1\t10\t5\t1,3\t1,3\t1", "9\t1\t10\t5\t1,3\t1,3\t1", "10\t1\t10\t5\t1,3\t1,3\t1"});
    BonusRewardLogic& bonus = *LogicMgr::Get()->m_BonusRewardLogic;
    const auto home = Show<UINewLobbyWindow>();
    const Ref<Node> icon = home->GetNode()->FindDescendant("bonusRewards");
    ASSERT_TRUE(icon);
    // Names the first active part in the order plain dot, count, exclamation mark, and adds the
    // number for the count, as in "imgRedPointCount:2". If the dot and the count were both lit, it
    // would report the dot and the case would fail.
    const auto badge = [&] {
        for (const char* part : {"imgRedPoint", "imgRedPointCount", "imgRedPointExclamation"})
            if (icon->FindDescendant(part)->IsActive())
                return std::string(part) + (std::string_view(part) == "imgRedPointCount" ? ":" + Count(icon) : "");
        return std::string("none");
    };
    struct Case {
        int finished;
        int firstShow;
        std::string badge;
    };
    const Case cases[] = {{0, 1, "imgRedPoint"},
                          {0, 0, "none"},
                          {2, 0, "imgRedPointCount:2"},
                          {9, 0, "imgRedPointCount:9"},
                          {10, 0, "imgRedPointExclamation"}};
    int ut = 1;
    for (const Case& c : cases) {
        std::string progress;
        // For two finished tasks this builds "1":5,"2":5, which meets the goal of 5 in every row.
        // Tasks left out have no progress.
        for (int id = 1; id <= c.finished; ++id) progress += Format("{0}\"{1}\":5", id > 1 ? "," : "", id);
        // The rising "ut" makes each list count as new; with an equal one ParseInfo would keep the
        // tasks of the case before.
        bonus.ParseInfo(Format(R"({{"ut":{0},"l":[1,2,3,4,5,6,7,8,9,10],"p":{{{1}}}}})", ut++, progress));
        // Has to come after ParseInfo, which sets this flag to 1 for a new list and would turn the
        // cases with 0 into plain dots or hide what they test.
        ISavedPrefs::SetInt(ISavedPrefs::BonusRewardsDayFirstShow, c.firstShow, true);
        icon->Get<UILobbyFloatIcon>()->RefreshIcon();
        EXPECT_TRUE(icon->IsActive());
        EXPECT_EQ(badge(), c.badge) << c.finished << " finished";
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
