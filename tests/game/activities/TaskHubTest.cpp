/*
 * Exercises the task rules with no window open: which type number matches which key, how a task's
 * line reads, when progress counts and when a step may be claimed. The fixture pins the server
 * clock, sets the player's time zone and supplies a small daily table, so results don't depend on
 * the real date or the installed tables. Progress goes in through TaskLogic or the player's own
 * data, claims go through TaskCenterLogic, and the outcome is mostly read back from DataDailyTask.
 * Day changes are made by moving the clock between those calls, so the order of clock moves,
 * reports and claims is what many of the tests are about.
 */
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/tasks/DataDailyTask.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Hour = UtilTime::HOUR_SECOND;
/// 00:00 UTC of a day.
constexpr int64_t Midnight = 1'800'000'000 - 1'800'000'000 % UtilTime::DAY_SECOND;

class TaskHub : public GameTest {
protected:
    // The offset of 0 makes the player's day equal to the UTC day, and 10:00 leaves room on both
    // sides before the date changes. A test that needs the two days apart sets its own offset.
    void SetUp() override {
        GameTest::SetUp();
        User().m_iUserID = 100;
        User().m_TimeZoneOffset = 0;
        SetClock(Midnight + 10 * Hour);
        // Columns are split by tabs. Task 1 is the login, type 1 with 4 hours between claims; task
        // 2 counts chapters, type 7, with steps at 1, 3 and 5 and one reward for each step, split
        // by semicolons.
        SetTable("daily_task",
                 {"id\ttaskId\ttaskType\tcondition\treward\tjump\tvideo\ttaskIcon",
                  "1\t1\t1,4\t1,2,3\t3,10\t0\t0\ttask_login", "2\t2\t7\t1,3,5\t3,10;3,20;1,2\t0\t1\ttask_chapter"});
        Centre().ParseTaskInfo("");
    }
    // Takes seconds and passes on milliseconds, so callers can add multiples of Hour to Midnight.
    static void SetClock(int64_t unixSeconds) { UtilTime::JuageServerTimeOffset(unixSeconds * 1000); }
    static TaskLogic& Hub() { return *LogicMgr::Get()->m_TaskLogic; }
    static TaskCenterLogic& Centre() { return *LogicMgr::Get()->m_TaskCenterLogic; }
    static DataDailyTask& Daily() { return Centre().GetDailyTask(); }
    static void Chapter() { Hub().UpdateTask(ETaskKey::ChapterKey, 1); }
};

// The flag picks the numbering: true looks the number up in the new tables, false uses the old
// offset of 100.
TEST_F(TaskHub, TranslatesTypesAndKeysBothWays) {
    EXPECT_EQ(Hub().newTaskTypeDic.Count(), 38);
    EXPECT_EQ(Hub().newTaskKeyDic.Count(), 38);
    EXPECT_EQ(Hub().GetTaskKey(1, true), int(ETaskKey::LoginEveryDayKey));
    EXPECT_EQ(Hub().GetTaskType(int(ETaskKey::GetWardrobeKey), true), 38);
    // A type the table lacks stands for itself; old types are the key less 100.
    EXPECT_EQ(Hub().GetTaskKey(126, true), 126);
    // The old way is plain arithmetic: 35 + 100 = 135, and back again 141 - 100 = 41.
    EXPECT_EQ(Hub().GetTaskKey(35, false), 135);
    EXPECT_EQ(Hub().GetTaskType(141, false), 41);
}

// A task's line is worded for its target: one chapter or several, in English and in Russian, whose plural row is
// worded to hold for any count but one; a level, the login's hours and the achievement steps are no count of things.
// An hour is written as one word, with no blank in it at which a line could break.
TEST_F(TaskHub, ATasksLineIsWordedForItsTarget) {
    // The first number in types is the task type and the others are its parameters: {10, 9, 11} is
    // a chapter task, type 10, for the hours from 9 to 11.
    struct Case {
        ELanguageType language;
        List<int> types;
        int target;
        std::string_view line;
    };
    for (const Case& c : List<Case>{{ELanguageType::EN, {7}, 1, "Read 1 chapter"},
                                    {ELanguageType::EN, {7}, 3, "Read 3 chapters"},
                                    {ELanguageType::EN, {16}, 1, "Spend 1 diamond"},
                                    {ELanguageType::EN, {10, 9, 11}, 1, "Read 1 chapter between 9:00 and 11:00"},
                                    {ELanguageType::EN, {10, 9, 11}, 2, "Read 2 chapters between 9:00 and 11:00"},
                                    {ELanguageType::FR, {10, 20, 2}, 1, "Lisez 1 chapitre entre 20:00 et 2:00"},
                                    {ELanguageType::EN, {1, 4}, 1, "Log in and claim every 4 hours (1)"},
                                    {ELanguageType::EN, {33}, 1, "Reach level 1"},
                                    {ELanguageType::EN, {126}, 1, "Claim achievement steps (1)"},
                                    {ELanguageType::RU, {7}, 1, "Прочитайте 1 главу"},
                                    {ELanguageType::RU, {7}, 3, "Прочитайте 3 главы"},
                                    {ELanguageType::RU, {7}, 5, "Прочитайте 5 глав"}}) {
        // GetTaskDes takes no language of its own, so the player's current one has to be set
        // before each line is asked for.
        User().m_curLanguage.SetValue(c.language);
        EXPECT_EQ(Hub().GetTaskDes(c.types, c.target), c.line);
    }
}

TEST_F(TaskHub, AChapterPeriodTaskCountsCompletionsInsideItsHours) {
    // The hours in a type are hours of the local day, so the moments are built on the local day's
    // start and not on Midnight.
    const int local = UtilTime::GetLocalDayZeroHourSecond();
    const auto at = [&](int hours, int minutes) { return List<int>{local + hours * Hour + minutes * 60}; };
    const int period = int(ETaskKey::ChapterPeriodKey);
    struct Case {
        List<int> types;
        List<int> when;
        bool counts;
    };
    // The start hour belongs to the period and the end hour does not: with 9 to 12, 9:00 counts
    // and 12:00 does not. A start later than the end runs over midnight, so 22 to 6 takes 23:30
    // and 5:10 but not noon. Equal hours mean the whole day, and a type with its end hour left out
    // matches nothing.
    for (const auto& [types, when, counts] :
         {Case{{10, 22, 6}, at(23, 30), true}, Case{{10, 22, 6}, at(5, 10), true}, Case{{10, 22, 6}, at(12, 0), false},
          Case{{10, 9, 9}, at(12, 0), true}, Case{{10, 9, 12}, at(12, 0), false}, Case{{10, 9, 12}, at(9, 0), true},
          Case{{10, 9}, at(9, 30), false}})
        EXPECT_EQ(Hub().IsType(types, period, true, when), counts) << types.size() << " " << when[0] - local;
    // A plain chapter task answers to the chapter key alone, and for that key it needs no moment:
    // the list may be empty.
    EXPECT_FALSE(Hub().IsType({7}, period, true, at(1, 0)));
    EXPECT_TRUE(Hub().IsType({7}, int(ETaskKey::ChapterKey), true, {}));
}

TEST_F(TaskHub, ADailyLoginTaskComesBackHoursAfterItsClaim) {
    const List<int> login{1, 4};
    // Zero stands for a login reward never claimed, and a claimable time of 0 means there is
    // nothing to wait for.
    User().m_iLoginRewardDate = 0;
    EXPECT_TRUE(Hub().IsTaskFinish(login, 1, 0, true));
    EXPECT_EQ(Hub().GetClaimableTime(login), 0);
    // 23:00 of the day before is 11 hours back, well past the 4 hours of the type, so the task is
    // due again.
    User().m_iLoginRewardDate = int(Midnight - Hour);
    EXPECT_TRUE(Hub().IsTaskFinish(login, 1, 0, true));

    // Never claimed: progress 1 and claimable; claimed at 10:00, claimable again from 14:00.
    EXPECT_EQ(Daily().GetProgress(1), 1);
    EXPECT_TRUE(Daily().IsClaimable(1));
    Centre().ClaimDailyTaskReward(1, 1);
    EXPECT_EQ(User().m_iLoginRewardDate, int(Midnight + 10 * Hour));
    EXPECT_EQ(Daily().GetProgress(1), 1);
    EXPECT_FALSE(Daily().IsClaimable(1));
    EXPECT_EQ(Hub().GetClaimableTime(login), int(Midnight + 14 * Hour));
    // The progress read below fits the steps claimed plus one while a claim is due: 0 + 1 before
    // the first claim, 1 + 0 during the wait, 1 + 1 once the 4 hours are over.
    SetClock(Midnight + 14 * Hour + 1);
    EXPECT_EQ(Hub().GetClaimableTime(login), 0);
    EXPECT_TRUE(Daily().IsClaimable(1));
    EXPECT_EQ(Daily().GetProgress(1), 2);
}

TEST_F(TaskHub, DailyStepsOpenOneAfterAnotherAndProgressStopsAtTheLastTarget) {
    // Four chapters reach the targets 1 and 3 but not 5, so two claims can follow each other and
    // the third step stays shut.
    for (int i = 0; i < 4; ++i) Chapter();
    EXPECT_EQ(Daily().GetProgress(2), 4);
    EXPECT_TRUE(Daily().IsClaimable(2));
    Centre().ClaimDailyTaskReward(2, 1);
    EXPECT_TRUE(Daily().IsClaimable(2));
    Centre().ClaimDailyTaskReward(2, 2);
    EXPECT_FALSE(Daily().IsClaimable(2));
    // Nine chapters in all by now, yet the progress reads 5, the last target.
    for (int i = 0; i < 5; ++i) Chapter();
    EXPECT_EQ(Daily().GetProgress(2), 5);
    EXPECT_TRUE(Centre().HasClaimableRewards());
    Centre().ClaimDailyTaskReward(2, 3);
    EXPECT_TRUE(Daily().IsComplete(2));
    EXPECT_FALSE(Daily().IsClaimable(2));
}

TEST_F(TaskHub, TheRecordFollowsThePlayersDayNotUtc) {
    User().m_TimeZoneOffset = 8;
    // 23:59 of the player's day, as the service stamped it, with a chapter and a claimed step.
    const int64_t playerMidnight = Midnight + 16 * Hour;
    SetClock(playerMidnight - 60);
    // The record keeps claimed steps under "s" by task id and its stamp under "t" in milliseconds,
    // hence the factor of 1000. The stamp decides which day the record belongs to.
    Centre().ParseTaskInfo(Concat(R"({"p":{"2":3},"s":{"2":1},"t":)", (playerMidnight - 60) * 1000, "}"));
    EXPECT_EQ(Daily().GetStep(2), 1);
    SetClock(playerMidnight + 60);
    EXPECT_EQ(Daily().GetStep(2), 0);
    EXPECT_EQ(Daily().GetProgress(2), 0);
    EXPECT_EQ(Daily().m_iUpdateTime, int(playerMidnight + 60));

    // UTC midnight, eight hours later, is no new day for the player.
    Chapter();
    // It is 08:01 for the player, on the same day the chapter was read, so that chapter must still
    // be there.
    SetClock(Midnight + 24 * Hour + 60);
    EXPECT_EQ(Daily().GetProgress(2), 1);

    // A record that does not read counts as empty.
    Centre().ParseTaskInfo("{\"p\":");
    EXPECT_EQ(Daily().GetProgress(2), 0);
}

TEST_F(TaskHub, AClaimRepliedAfterThePlayersMidnightLeavesTheNewDayAlone) {
    Chapter();
    // The request leaves on the first day and the direct call below plays the part of its reply on
    // the next. Crediting the step to the day of the reply would use up a step the player has not
    // yet earned that day.
    Centre().SendGetDailyTaskReward(2, 1, 0);
    SetClock(Midnight + 24 * Hour + 5);
    Centre().ClaimDailyTaskReward(2, 1);
    EXPECT_EQ(Daily().GetStep(2), 0);

    // The login task's claim time stays too, so the new day's login reward is due at once.
    User().m_iLoginRewardDate = 0;
    Centre().SendGetDailyTaskReward(1, 1, 0);
    SetClock(Midnight + 48 * Hour + 5);
    Centre().ClaimDailyTaskReward(1, 1);
    EXPECT_EQ(User().m_iLoginRewardDate, 0);
    EXPECT_TRUE(Daily().IsClaimable(1));
}

TEST_F(TaskHub, ADayOfChaptersCountsTowardsTheBestDay) {
    struct Case {
        int c, hc, nextC, nextHc;
    };
    for (const auto& [c, hc, nextC, nextHc] : {Case{4, 4, 5, 5}, Case{1, 6, 2, 6}, Case{0, 0, 1, 1}}) {
        // The stamp t starts at 0 and 4 still becomes 5: AddChapterCount adds to c whatever the
        // old stamp says, sets t to the server time and raises hc only when c passes it, so 2
        // leaves a best of 6 alone.
        DailyChapter today{.c = c, .t = 0, .hc = hc};
        today.AddChapterCount();
        EXPECT_EQ(today.c, nextC);
        EXPECT_EQ(today.hc, nextHc);
        EXPECT_EQ(today.t, UtilTime::GetServerMSTime());
    }
}

// A task of the day for three chapters in one day reads today's chapters: a best day of five before today is no claim.
TEST_F(TaskHub, AOneDayChapterTaskOfTheDayReadsTodaysChaptersNotTheBestDay) {
    SetTable("daily_task", {"id\ttaskId\ttaskType\tcondition\treward\tjump\tvideo\ttaskIcon",
                            "6\t6\t9\t3\t3,30\t0\t0\ttask_chapter"});
    *User().GetDailyChapter() = {.c = 0, .t = UtilTime::GetServerMSTime(), .hc = 5};
    EXPECT_EQ(Daily().GetProgress(6), 0);
    EXPECT_FALSE(Daily().IsClaimable(6));
    // These go straight to the player's chapter record and not through UpdateTask, since that
    // record is where a type 9 task reads its progress.
    for (int i = 0; i < 3; ++i) User().GetDailyChapter()->AddChapterCount();
    EXPECT_EQ(Daily().GetProgress(6), 3);
    EXPECT_TRUE(Daily().IsClaimable(6));
}

TEST_F(TaskHub, TheVipOfferHidesForAVipAndForTheUtcDayOfNotToday) {
    // The preference holds the moment of the choice in UTC seconds. Made at 01:00, it still hides
    // the offer at 10:00 and lapses one second into the next UTC day.
    ISavedPrefs::SetInt(ISavedPrefs::dailyTaskNotShow, int(Midnight + Hour), true);
    EXPECT_FALSE(Centre().IsShowVipReward());
    SetClock(Midnight + 24 * Hour + 1);
    EXPECT_TRUE(Centre().IsShowVipReward());
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

class TaskHubProfile : public TaskHub {};

// The profile's own counts are the progress of its keys; old task types are the key less 100.
TEST_F(TaskHubProfile, ProfileKeysCountWhatTheProfileHolds) {
    PropData().m_iHeadFrameCount = 4;
    PropData().m_iHeadSculptrueCount = 3;
    PlayerInfoData& info = LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
    info.likeCount = 12;
    info.follower = 5;
    info.fan = 7;
    const auto& rows = Config::Get()->achievement_new->values();
    // The table's first row is used below, so an empty table has to stop the test here.
    ASSERT_FALSE(rows.empty());
    const int achievement = rows.front()->achievementId;
    // Doubled braces come out of Format as single ones; the record says two steps of that
    // achievement are claimed.
    LogicMgr::Get()->m_AchievementLogic->ParseInfo(Format(R"({{"p":{{}},"s":{{"{0}":2}}}})", achievement));
    // The values in rest follow the type as its parameters. Claimed steps are looked up by
    // achievement id, so -1, which has no entry in the record, gives 0.
    const struct {
        ETaskKey key;
        List<int> rest;
        int progress;
    } cases[] = {
        {ETaskKey::CollectHeadFrameKey, {}, 4},   {ETaskKey::CollectHeadSculptureKey, {}, 3},
        {ETaskKey::LikeReceiveKey, {}, 12},       {ETaskKey::FollowTotalKey, {}, 5},
        {ETaskKey::FansTotalKey, {}, 7},          {ETaskKey::ClaimAchievementKey, {achievement}, 2},
        {ETaskKey::ClaimAchievementKey, {-1}, 0},
    };
    for (const auto& c : cases) {
        List<int> types{int(c.key) - 100};
        for (int value : c.rest) types.push_back(value);
        EXPECT_EQ(Hub().GetProgress(types, -1, false), c.progress) << int(c.key);
    }
}

} // namespace
} // namespace Zandrel
