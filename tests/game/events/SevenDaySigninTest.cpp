/*
 * Checks the seven-day sign-in calendars and the older activity calendar against a fixed clock and
 * small tables. Parse feeds a service record to the task centre logic, Data reads the state it
 * keeps, and the Handle methods play the service's answers to a claim, a make-up or a give-up. NEW
 * and BACK calendars run on rolling days and end; LOOP runs on the player's calendar days, climbs
 * levels and has no end. State carries over from one Parse to the next, notably the level and the
 * saved red dot, so the order of calls within a test matters.
 */
#include "game/activities/TaskCenterLogic.h"
#include "game/config/activities/ConfigActivity.h"
#include "game/events/SignInLogic.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/SevenDaySigninConstant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int Hour = UtilTime::HOUR_SECOND;
/// 00:00 UTC of a day.
constexpr int Midnight = 1'800'000'000 - 1'800'000'000 % Day;

class SevenDaySignin : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_iUserID = 100;
        User().m_TimeZoneOffset = 0;
        User().m_RegCountry = "US";
        User().m_UserLayer = "A1";
        // Level 1 starts at day 0, level 2 at 14 and level 3 at 42, with make-up costs of 10, 20
        // and 30. The tests below derive their levels and prices from these rows.
        SetTable("seven_day_signin_level",
                 {"id\tlevel\tstage\tday\tcost", "1\t1\t1\t0\t10", "2\t2\t2\t14\t20", "3\t3\t3\t42\t30"});
        // The player's segment has one week for each level: 11, 21 and 31. Week 12 is the default
        // row for level 1 and must lose to 11 for a US player in layer A1.
        SetTable(
            "seven_day_signin_loop",
            {"id\tsigninId\tcountry\tlayer\tlevel\tday1\tday2\tday3\tday4\tday5\tday6\tday7\tday1Vip\tday2Vip\tday3"
             "Vip\tday4Vip\tday5Vip\tday6Vip\tday7Vip",
             "1\t11\tUS\tA1\t1\t1,2\t1,2\t1,2\t1,2\t1,2\t1,2\t1,2\t1,4\t1,4\t1,4\t1,4\t1,4\t1,4\t1,4",
             "2\t12\tdefault\tdefault\t1\t1,2\t1,2\t1,2\t1,2\t1,2\t1,2\t1,2\t1,4\t1,4\t1,4\t1,4\t1,4\t1,4\t1,4",
             "3\t21\tUS\tA1\t2\t1,3\t1,3\t1,3\t1,3\t1,3\t1,3\t1,3\t1,6\t1,6\t1,6\t1,6\t1,6\t1,6\t1,6",
             "4\t31\tUS\tA1\t3\t1,4\t1,4\t1,4\t1,4\t1,4\t1,4\t1,4\t1,8\t1,8\t1,8\t1,8\t1,8\t1,8\t1,8"});
        SetClock(Midnight + 10 * Hour);
    }
    // Seconds go in and milliseconds come out; the 64-bit parameter keeps the product from
    // overflowing.
    static void SetClock(int64_t unixSeconds) { UtilTime::JuageServerTimeOffset(unixSeconds * 1000); }
    static DataSevenDaySignin& Data() { return *LogicMgr::Get()->m_TaskCenterLogic->GetSevenDaySigninin(); }
    // Times are given in seconds and stored in the record in milliseconds. The level is not a
    // parameter: for a loop it follows from days, and a weekly record leaves it as it was.
    static void Parse(int type, int64_t trigger, int64_t last, int days, int id = 11) {
        LogicMgr::Get()->m_TaskCenterLogic->ParseSigninInfo(MakeShared<SevenDaySignIn>(
            SevenDaySignIn{.st = type, .tt = trigger * 1000, .lst = last * 1000, .sd = days, .id = id}));
    }
};

TEST_F(SevenDaySignin, AWeeklyCalendarOpensARollingDayAfterItsLastClaim) {
    const int last = Midnight + 3 * Hour;
    for (const int type : {SevenDaySigninConstant::NEW, SevenDaySigninConstant::BACK}) {
        Parse(type, Midnight - Day, last, 2);
        // On the second pass the clock still stands a second past this time from the first, and
        // the answer is the same: it depends on the last claim, not on now.
        EXPECT_EQ(Data().GetNextClaimTime(), last + Day);
        struct Case {
            int now;
            bool open;
        };
        // The claim was at 03:00, so 01:00 the next day is only 22 hours later and still closed,
        // though the date has changed. Exactly a day later is closed as well; one second more
        // opens it.
        for (const auto& [now, open] : {Case{last + Hour, false}, Case{Midnight + Day + Hour, false},
                                        Case{last + Day, false}, Case{last + Day + 1, true}}) {
            SetClock(now);
            EXPECT_EQ(Data().CanCalim(), open) << type << " at +" << now - last;
        }
    }
}

TEST_F(SevenDaySignin, TheLoopCalendarOpensAtThePlayersMidnight) {
    struct Case {
        int zone;
        int last;
        int now;
        bool open;
        int next;
    };
    // Five hours behind UTC, the player's midnight is 05:00 UTC.
    const int localMidnight = Midnight + 5 * Hour;
    // The date of the last claim in the player's zone decides. At -5, a claim at 04:30 UTC is
    // followed by an open day at 05:00 UTC on the same UTC date, while one at 06:00 UTC still
    // blocks 01:00 UTC the next day. The next time is the first player's midnight after now, even
    // when today is open.
    for (const auto& [zone, last, now, open, next] : {
             Case{0, Midnight - 1, Midnight, true, Midnight + Day},
             Case{0, Midnight, Midnight + Day - 1, false, Midnight + Day},
             Case{-5, localMidnight - Hour / 2, localMidnight - 60, false, localMidnight},
             Case{-5, localMidnight - Hour / 2, localMidnight, true, localMidnight + Day},
             Case{-5, localMidnight + Hour, Midnight + Day + Hour, false, localMidnight + Day},
         }) {
        User().m_TimeZoneOffset = zone;
        Parse(SevenDaySigninConstant::LOOP, Midnight - 30 * Day, last, 3);
        // The clock moves after the record is parsed, so both answers below must be worked out
        // when asked rather than stored by Parse.
        SetClock(now);
        EXPECT_EQ(Data().CanCalim(), open) << zone << " " << now - last;
        EXPECT_EQ(Data().GetNextClaimTime(), next) << zone << " " << now - last;
    }
}

TEST_F(SevenDaySignin, MissedLoopDaysArePricedByDoublingTheLevelsCost) {
    struct Case {
        int type;
        int trigger;
        int last;
        int missed;
        int cost;
        bool offered;
    };
    const int now = Midnight + 10 * Hour;
    const int loop = SevenDaySigninConstant::LOOP;
    // Missed days are the days strictly between the last claim and today: four days ago gives 3.
    // The price is the level's cost doubled for each one after the first, so 10 * 2 * 2 = 40, and
    // 10 * 64 = 640 for seven. Eight still has a price but is no longer offered. The record's 3
    // days keep the level at 1.
    for (const auto& [type, trigger, last, missed, cost, offered] : {
             Case{loop, now - 30 * Day, now - Day, 0, 0, false},
             Case{loop, now - 30 * Day, now - 2 * Day, 1, 10, true},
             Case{loop, now - 30 * Day, now - 3 * Day, 2, 20, true},
             Case{loop, now - 30 * Day, now - 4 * Day, 3, 40, true},
             Case{loop, now - 30 * Day, now - 8 * Day, 7, 640, true},
             Case{loop, now - 30 * Day, now - 9 * Day, 8, 1280, false},
             // Nothing claimed in a cycle that began after the last claim, or ever.
             Case{loop, now - 2 * Day, now - 5 * Day, 0, 0, false},
             Case{loop, 0, 0, 0, 0, false},
             Case{SevenDaySigninConstant::NEW, now - 10 * Day, now - 5 * Day, 0, 0, false},
             Case{SevenDaySigninConstant::BACK, now - 10 * Day, now - 5 * Day, 0, 0, false},
         }) {
        Parse(type, trigger, last, 3);
        EXPECT_EQ(Data().GetSuppplyDays(), missed) << type << " " << (now - last) / Day;
        EXPECT_EQ(Data().GetSupplyCost(), cost) << type << " " << (now - last) / Day;
        EXPECT_EQ(LogicMgr::Get()->m_TaskCenterLogic->IsShowSupplySignin(), offered);
    }
    // A make-up closes the offer and leaves the days as they were.
    Parse(loop, now - 30 * Day, now - 4 * Day, 3);
    User().SetDiamond(100);
    // The time is in seconds here. It sets the last claim to the final second of yesterday, so no
    // day is missed and today can still be claimed. The 40 is taken from the 100 diamonds.
    LogicMgr::Get()->m_TaskCenterLogic->HandleSupply(Midnight - 1, 40);
    EXPECT_EQ(Data().GetSuppplyDays(), 0);
    EXPECT_EQ(Data().m_iSigninDays, 3);
    EXPECT_TRUE(Data().CanCalim());
    EXPECT_EQ(User().GetDiamond(), 60);
}

TEST_F(SevenDaySignin, AWeeklyCalendarEndsTwoWeeksInOrADayAfterItsSeventhClaim) {
    const int reg = Midnight - 10 * Day;
    const int trigger = Midnight - 5 * Day;
    const int last = Midnight - 2 * Hour;
    User().m_iRegDate = reg;
    struct Case {
        int type;
        int days;
        int last;
        int end;
    };
    // A weekly calendar ends 14 days after registration for NEW, or after its trigger for BACK. A
    // seventh claim brings that forward to a day after the claim, but never later: claimed at day
    // 13 and one hour, a day more would pass day 14, so day 14 stands. A loop answers 0, meaning
    // no end.
    for (const auto& [type, days, lastClaim, end] : {
             Case{SevenDaySigninConstant::NEW, 6, last, reg + 14 * Day},
             Case{SevenDaySigninConstant::NEW, 7, last, last + Day},
             Case{SevenDaySigninConstant::NEW, 7, reg + 13 * Day + Hour, reg + 14 * Day},
             Case{SevenDaySigninConstant::BACK, 6, last, trigger + 14 * Day},
             Case{SevenDaySigninConstant::BACK, 7, last, last + Day},
             Case{SevenDaySigninConstant::LOOP, 7, last, 0},
         }) {
        Parse(type, trigger, lastClaim, days);
        EXPECT_EQ(Data().GetEndTime(), end) << type << " " << days;
    }
    // Run out, it becomes a fresh loop cycle at the first level, for the player's segment.
    Parse(SevenDaySigninConstant::NEW, trigger, last, 7, 5);
    // The calendar would end at 22:00 and the clock stands at 10:00, so Expire does not test the
    // end itself; it converts the calendar whenever it is called.
    LogicMgr::Get()->m_TaskCenterLogic->Expire();
    EXPECT_EQ(Data().m_iSigninType, SevenDaySigninConstant::LOOP);
    EXPECT_EQ(Data().m_iTriggerTime, UtilTime::GetServerTime());
    EXPECT_EQ(Data().m_iSigninDays, 0);
    EXPECT_EQ(Data().m_iLevel, 1);
    // The weekly row was 5; 11 is the first level's week for the player's country and layer.
    EXPECT_EQ(Data().m_iId, 11);
    EXPECT_EQ(Data().GetEndTime(), 0);
    EXPECT_FALSE(Data().IsClaimed(1));
}

TEST_F(SevenDaySignin, ALoopClaimChangesItsWeekOnlyAtAWeekEndOrANewLevel) {
    struct Case {
        int daysBefore;
        int id;
        int level;
        int idAfter;
    };
    // Week 99 is in no table row, so it survives only where the claim keeps the week. Claims 7, 14
    // and 21 close a week and choose again by level; claims 3 and 16 do not. Levels begin at 14
    // and 42, both multiples of seven, so with this table a new level comes together with a week
    // end.
    for (const auto& [daysBefore, id, level, idAfter] : {
             Case{2, 99, 1, 99},  // an ordinary day keeps the week
             Case{6, 99, 1, 11},  // the seventh claim picks the week anew
             Case{13, 99, 2, 21}, // day 14 reaches level 2
             Case{15, 99, 2, 99},
             Case{20, 99, 2, 21},
         }) {
        Parse(SevenDaySigninConstant::LOOP, Midnight - 40 * Day, Midnight - Day, daysBefore, id);
        LogicMgr::Get()->m_TaskCenterLogic->HandleGetSevenDaySignin(0);
        EXPECT_EQ(Data().m_iSigninDays, daysBefore + 1);
        EXPECT_EQ(Data().m_iLastSigninTime, UtilTime::GetServerTime());
        EXPECT_EQ(Data().m_iLevel, level) << daysBefore;
        EXPECT_EQ(Data().m_iId, idAfter) << daysBefore;
        EXPECT_FALSE(Data().CanCalim());
        // The days signed are the measure: cells up to that count are claimed, and the next one is
        // not.
        EXPECT_TRUE(Data().IsClaimed(daysBefore + 1));
        EXPECT_FALSE(Data().IsClaimed(daysBefore + 2));
    }
    // A weekly calendar keeps its row and level.
    Parse(SevenDaySigninConstant::NEW, Midnight - 3 * Day, Midnight - 2 * Day, 6, 5);
    // Read rather than written as a number, because parsing a weekly record keeps the level left
    // by the loop above. The claim below is the seventh, which would choose a new week in a loop
    // but must not here.
    const int level = Data().m_iLevel;
    LogicMgr::Get()->m_TaskCenterLogic->HandleGetSevenDaySignin(0);
    EXPECT_EQ(Data().m_iId, 5);
    EXPECT_EQ(Data().m_iLevel, level);
}

// A loop day claimed while missed days could still be made up is, as the service keeps it, the first day of a loop
// started again at level 1; past a week of missed days the claim takes the next day and keeps the level.
TEST_F(SevenDaySignin, ALoopClaimOverMissedDaysIsTheFirstDayOfANewLoop) {
    struct Case {
        int lastDaysAgo;
        int daysAfter;
        int level;
        int id;
    };
    // The missed days are one fewer than lastDaysAgo. From 20 signed days, 2 or 7 missed send the
    // claim back to day 1 of week 11; with 8 or none it becomes day 21, which keeps level 2 and
    // its week 21.
    for (const auto& [lastDaysAgo, daysAfter, level, id] : {
             Case{3, 1, 1, 11},  // two days missed
             Case{8, 1, 1, 11},  // a week missed
             Case{9, 21, 2, 21}, // eight missed: nothing to make up
             Case{1, 21, 2, 21}, // none missed
         }) {
        Parse(SevenDaySigninConstant::LOOP, Midnight - 40 * Day, Midnight - lastDaysAgo * Day + Hour, 20, 21);
        LogicMgr::Get()->m_TaskCenterLogic->HandleGetSevenDaySignin(0);
        EXPECT_EQ(Data().m_iSigninDays, daysAfter) << lastDaysAgo;
        EXPECT_EQ(Data().m_iLevel, level) << lastDaysAgo;
        EXPECT_EQ(Data().m_iId, id) << lastDaysAgo;
        EXPECT_FALSE(Data().CanCalim());
        // The claim just made is today's, so the gap is gone even where eight days had been
        // missed.
        EXPECT_EQ(Data().GetSuppplyDays(), 0);
    }
}

TEST_F(SevenDaySignin, OnlyAHigherLevelThanEverRaisesTheLevelDot) {
    const auto dot = [] { return ISavedPrefs::GetBool(ISavedPrefs::sevenDaySigninLevelRedpoint, false, true); };
    Parse(SevenDaySigninConstant::LOOP, Midnight - 40 * Day, Midnight - Day, 20);
    EXPECT_EQ(Data().m_iLevel, 2);
    EXPECT_TRUE(dot());
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::sevenDaySigninLevel, 0, true), 2);
    // Puts the dot out as if it had been seen; the saved highest level of 2 stays, and later
    // levels are compared with that.
    ISavedPrefs::SetBool(ISavedPrefs::sevenDaySigninLevelRedpoint, false, true);
    // A give-up back to level 1, then level 2 again: no new dot.
    LogicMgr::Get()->m_TaskCenterLogic->HandleCancelSupply(
        MakeShared<SevenDaySignIn>(SevenDaySignIn{.st = SevenDaySigninConstant::LOOP, .tt = int64_t(Midnight) * 1000}));
    EXPECT_EQ(Data().m_iLevel, 1);
    // Fifteen days is level 2 again. Had the fall to level 1 lowered the saved level, this would
    // light the dot a second time.
    Parse(SevenDaySigninConstant::LOOP, Midnight - 40 * Day, Midnight - Day, 15);
    EXPECT_FALSE(dot());
    // Forty-five days passes the 42 of level 3, which is above the saved 2, so the dot lights and
    // 3 is saved.
    Parse(SevenDaySigninConstant::LOOP, Midnight - 60 * Day, Midnight - Day, 45);
    EXPECT_TRUE(dot());
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::sevenDaySigninLevel, 0, true), 3);
    // A weekly record keeps the level it had; no record clears the state.
    Parse(SevenDaySigninConstant::NEW, Midnight, Midnight, 1, 7);
    EXPECT_EQ(Data().m_iLevel, 3);
    EXPECT_EQ(Data().m_iId, 7);
    LogicMgr::Get()->m_TaskCenterLogic->ParseSigninInfo(nullptr);
    EXPECT_EQ(Data().m_iSigninType, 0);
    EXPECT_EQ(Data().m_iLevel, 0);
    // With no record the type is 0, not the loop, so the end is two weeks counted from zero: 14 *
    // 86,400 = 1,209,600. An end of 0 is the loop's answer, not that of a cleared state.
    EXPECT_EQ(Data().GetEndTime(), 1'209'600);
}

TEST_F(SevenDaySignin, TheActivityCalendarIsForOldAccountsUntilEveryDayIsClaimed) {
    // Three rows make a calendar of three days, so an account with 3 signed days has claimed them
    // all.
    SetTable("signin_reward", {"id\tdays\tawardStr\ticonScale\tgetIcon\textraParam", "1\t1\t1,2\t1\ta\t0",
                               "2\t2\t1,2\t1\ta\t0", "3\t3\t1,2\t1\ta\t0"});
    LogicMgr::Get()->InitSystemActivityLogicDic();
    SignInLogic& entry = *LogicMgr::Get()->m_SignInLogic;
    entry.activity = MakeShared<ConfigActivity>();
    struct Case {
        int version;
        int days;
        int last;
        bool shown;
        bool dot;
    };
    // The entry shows for version 309 but not 310, and while signed days are fewer than the rows.
    // The dot needs a last claim before today's UTC midnight: one second before lights it,
    // midnight itself does not.
    for (const auto& [version, days, last, shown, dot] : {
             Case{309, 0, 0, true, true},
             Case{309, 2, Midnight - 1, true, true}, // 23:59:59 UTC yesterday
             Case{309, 2, Midnight, true, false},
             Case{309, 3, Midnight - Day, false, true},
             Case{310, 0, 0, false, false},
         }) {
        User().m_iRegVersion = version;
        User().m_iSignDays = days;
        User().m_iLastSignInTime = last;
        EXPECT_EQ(entry.IsShow(), shown) << version << " " << days;
        // A hidden entry's dot is not checked, so the dot values of the two hidden cases play no
        // part.
        if (shown) {
            EXPECT_EQ(entry.HaveRedPoint(), dot) << version << " " << days << " " << last - Midnight;
        }
    }
    entry.activity = nullptr;
    // The same account as the first case, which was shown; the missing activity alone hides the
    // entry now.
    User().m_iRegVersion = 309;
    User().m_iSignDays = 0;
    EXPECT_FALSE(entry.IsShow());
}

} // namespace
} // namespace Zandrel
