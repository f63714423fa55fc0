/*
 * Covers the limited-time task in two parts. The first drives its logic: a table gives the
 * conditions, progress reports start and finish the task, a text from the service restores it, and
 * the results are read back from the user data. The second shows the pop-up window and checks that
 * its continuation runs once for each way out. Both set the server clock to one fixed moment, so
 * start times are exact and a test can reach the deadline by moving the clock.
 */
#include "game/activities/ETaskKey.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/limittask/UILimitTaskWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/support/GameTest.h"
#include "game/widgets/WidgetTest.h"

namespace Zandrel {
namespace {

constexpr int Now = 1'800'000'000;
constexpr int Hours = 48;

/// One task: the first finished book starts it, and three chapters read for the first time finish it.
class LimitTaskTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The clock is set in milliseconds. The widening comes before the multiplication because
        // 1,800,000,000 * 1000 does not fit into 32 bits.
        UtilTime::JuageServerTimeOffset(int64_t{Now} * 1000);
        // The condition numbers must match the keys reported below: 35 once is the finished book
        // that starts the task, 2 three times is the chapters that finish it. Format fills the
        // last column with the 48 hours.
        SetTable("limit_time_task", {"id\ttaskDesc\ttriggerCondition\ttriggerNumber\tfinishCondition\tfinishNumber\t"
                                     "reward\tlimitTime",
                                     Format("1\t^text_t\t35\t1\t2\t3\t1,10|2,2\t{}", Hours)});
        User().enableLimitTask = 1;
        // Has to come before the first use of Tasks(), which goes through the logic held by the
        // manager. The table is already in place when Init runs.
        LogicMgr::Get()->InitSystemActivityLogicDic();
        Tasks().Init();
        // An empty object from the service leaves no current task, which the first test relies on.
        Tasks().ParseLimitTask("{}");
    }
    static UILimitTaskLogic& Tasks() { return *LogicMgr::Get()->m_LimitedTaskLogic; }
    // The phase says which condition a report counts towards, the one that starts the task or the
    // one that finishes it.
    static void Report(ETaskKey key, int num, EFinishTaskType type, ELimitTaskStateType phase) {
        Tasks().UpdateProgress(int(key), num, type, phase);
    }
    static void Trigger() {
        Report(ETaskKey::FirstCompleteReadBooksKey, 1, EFinishTaskType::add, ELimitTaskStateType::Trigger);
    }
    static void Chapter(int num = 1, EFinishTaskType type = EFinishTaskType::add) {
        Report(ETaskKey::CompleteChaptersKey, num, type, ELimitTaskStateType::Finish);
    }
};

TEST_F(LimitTaskTest, TheFirstFinishedBookStartsTheClockOnce) {
    ASSERT_FALSE(User().curLimitTask);
    Trigger();
    const auto task = User().curLimitTask;
    ASSERT_TRUE(task);
    EXPECT_EQ(task->startTime, Now);
    EXPECT_EQ(task->isTriger, 1);
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true), 1);
    // IsExpired answers true while time is left and false once it has run out. With 48 hours that
    // is 172,800 seconds: still true at 172,799, false at 172,800.
    EXPECT_TRUE(Tasks().IsExpired(*task));
    EXPECT_TRUE(Tasks().IsPopUpDue());

    UtilTime::JuageServerTimeOffset((int64_t{Now} + 5) * 1000);
    // A second trigger five seconds later must not restart the clock; the start time stays at the
    // first one.
    Trigger();
    EXPECT_EQ(User().curLimitTask->startTime, Now);

    UtilTime::JuageServerTimeOffset((int64_t{Now} + Hours * 3600 - 1) * 1000);
    EXPECT_TRUE(Tasks().IsExpired(*task));
    UtilTime::JuageServerTimeOffset((int64_t{Now} + Hours * 3600) * 1000);
    EXPECT_FALSE(Tasks().IsExpired(*task));
    EXPECT_FALSE(Tasks().IsShowFloatingPanel());
}

TEST_F(LimitTaskTest, FinishReportsAddTakeAwayOrSetAndTheFinishIsToldOnce) {
    Trigger();
    int finished = 0;
    Tasks().OnLimitTaskFinish = {this, [&finished] { ++finished; }};
    Chapter(2);
    // Taking 5 from 2 stops at 0 and does not go below it.
    Chapter(5, EFinishTaskType::reduce);
    EXPECT_EQ(User().curLimitTask->finishPr, 0);
    // Sets the progress outright. It may pass the goal of 3 and is kept as 7, and crossing the
    // goal tells the finish once.
    Chapter(7, EFinishTaskType::value);
    EXPECT_EQ(User().curLimitTask->finishPr, 7);
    EXPECT_EQ(finished, 1);
    // Progress beyond the goal must not tell the finish a second time.
    Chapter();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Tasks().CheckLimitTask());
    EXPECT_TRUE(Tasks().HaveRedPoint());
}

TEST_F(LimitTaskTest, ReadsTheServicesTasksWithTheUnclaimedOneCurrent) {
    SetTable("limit_time_task", {"id\ttriggerCondition\ttriggerNumber\tfinishCondition\tfinishNumber\tlimitTime",
                                 "1\t35\t1\t2\t3\t24", "2\t35\t1\t2\t3\t24"});
    Tasks().Init();
    // The doubled braces come out of Format as single ones, and the two empty pairs take the start
    // times. Task 1 is listed under "r" and so counts as claimed, which leaves task 2 current. Its
    // progress members are 1 and 2, and the result is 2, not their sum.
    Tasks().ParseLimitTask(Format(R"({{"t":{{"1":1,"2":1}},"p":{{"1":{{"1":3}},"2":{{"1":1,"2":2}}}},"r":{{"1":1}},)"
                                  R"("st":{{"1":{},"2":{}}}}})",
                                  Now - 10, Now - 5));
    ASSERT_TRUE(User().curLimitTask);
    EXPECT_EQ(User().curLimitTask->id, 2);
    // The last member of the progress counts.
    EXPECT_EQ(User().curLimitTask->finishPr, 2);
    // The claimed task stays in the list; it is only not the current one.
    EXPECT_EQ(User().limitTaskList.size(), 2u);
    // An empty text turns the current task off.
    Tasks().ParseLimitTask("");
    EXPECT_FALSE(Tasks().IsShowFloatingPanel());
}

TEST_F(LimitTaskTest, AClaimThatFailsOrEndsTheActivityRunsItsContinuationOnce) {
    Trigger();
    Chapter(3);
    int ended = 0;
    // No answer to the claim arrives in this test, so the continuation is still waiting when the
    // activity closes. The first close runs it, and the second finds nothing left to run.
    Tasks().SendLimitTaskGetRewardReq(1, {this, [&ended] { ++ended; }});
    Tasks().OnActivityClosed();
    Tasks().OnActivityClosed();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Tasks().IsActivityValid());
    EXPECT_FALSE(Tasks().IsShowFloatingPanel());

    // Claimed from the lobby, a closed activity only switches off.
    User().enableLimitTask = 1;
    // With an empty continuation the close has nothing to call, and the unchanged count shows that
    // the earlier one was not kept.
    Tasks().SendLimitTaskGetRewardReq(1, {});
    Tasks().OnActivityClosed();
    EXPECT_EQ(ended, 1);
}

/// The pop-up of a running task, on a screen without the home page.
class LimitTaskWindowTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UtilTime::JuageServerTimeOffset(int64_t{Now} * 1000);
        SetTable("limit_time_task", {"id\ttaskDesc\ttriggerCondition\ttriggerNumber\tfinishCondition\tfinishNumber\t"
                                     "reward\tlimitTime",
                                     "1\t^text_limit_task_chapters\t35\t1\t2\t3\t1,10|2,2\t24"});
        LogicMgr::Get()->InitSystemActivityLogicDic();
    }
    // Hands the window a ready-made running task with one chapter read, so no trigger is needed.
    // The continuation notes "closed", which the tests read back through Heard().
    void ShowTask(int firstSeen) {
        ISavedPrefs::SetInt(ISavedPrefs::FirstTriggerLimitTask, firstSeen, true);
        const auto task = MakeShared<LimitTask>(LimitTask{.id = 1, .isTriger = 1, .startTime = Now, .finishPr = 1});
        UI::Get()->GetWindow<UILimitTaskWindow>()->ShowWindow(task, Note("closed"));
        Settle();
    }
};

TEST_F(LimitTaskWindowTest, EveryWayOutRunsTheContinuationOnceAndMarksTheTaskSeen) {
    // The saved mark must be 1 after either start. Beginning from 0 shows that the pop-up writes
    // it, not that it was merely left over.
    for (const int firstSeen : {1, 0}) {
        ShowTask(firstSeen);
        // A day to go, give or take the second that the pop-up took to arrive.
        EXPECT_TRUE(Shows("24:00:00") || Shows("23:59:59")) << firstSeen;
        Tap("UILimitTaskWindow/btnAwsome");
        // The button has already been tapped; hiding the window again on top of that must not run
        // the continuation twice.
        UI::Get()->FindWindow<UILimitTaskWindow>()->Hide();
        Settle();
        // Each round expects a single entry, which works because Heard() hands over only the notes
        // made since it was last asked.
        EXPECT_EQ(Heard(), List<std::string>{"closed"}) << firstSeen;
        EXPECT_FALSE(UI::Get()->IsWindowVisible<UILimitTaskWindow>());
        EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true), 1);
    }
    ShowTask(1);
    // The back key is the third way out, and it must run the continuation just as the button does.
    PressBack();
    Settle();
    EXPECT_EQ(Heard(), List<std::string>{"closed"});
}

} // namespace
} // namespace Zandrel
