/*
 * Drives the monthly sign-in calendar with made-up service records and checks what it then offers,
 * charges and shows. The fixture puts a player five hours behind UTC at 10:00 on 10 June 2027;
 * Record hands a record and its prices to Init, and Data reads the state that results. What is
 * open depends on the clock, the player's zone and the record together, so tests that move the
 * clock and load a record do so in that order. Handlers for make-ups are called directly, as if
 * the service had accepted the request.
 */
#include "game/config/activities/ConfigActivity.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/events/monthly/DataMonthlyAccum.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int Hour = UtilTime::HOUR_SECOND;
/// 1 June 2027, 00:00 UTC. Five hours behind UTC, the player's 1 June begins at 05:00 UTC.
constexpr int JuneFirst = 1'811'808'000;
constexpr int LocalJuneFirst = JuneFirst + 5 * Hour;

class MonthlyAccumTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_iUserID = 100;
        User().m_TimeZoneOffset = -5;
        User().m_RegCountry = "US";
        User().m_UserLayer = "A1";
        LogicMgr::Get()->InitSystemActivityLogicDic();
        // The player's US and A1 match the first row, so a month started afresh must pick group 1;
        // group 2 is the default row.
        SetTable("monthly_accum_group", {"id\tgroupId\tcountry\tlayer", "1\t1\tUS\tA1", "2\t2\tdefault\tdefault"});
        // Group 1 has June extras at days 7 and 15. The red dot cases below turn on the one at day
        // 7.
        SetTable("monthly_accum_extra", {"id\tgroupId\tmonth\tday\treward", "1\t1\t6\t7\t2,2", "2\t1\t6\t15\t102,1"});
        SetClock(LocalJuneFirst + 9 * Day + 10 * Hour); // 10 June, 10:00 for the player
    }
    // The clock is set in milliseconds. The 64-bit parameter keeps a 2027 time multiplied by 1000
    // from overflowing an int.
    static void SetClock(int64_t unixSeconds) { UtilTime::JuageServerTimeOffset(unixSeconds * 1000); }
    static MonthlyAccumLogic& Monthly() { return *LogicMgr::Get()->m_MonthlyAccumLogic; }
    static DataMonthlyAccum& Data() { return *Monthly().GetDataMonthlyAccum(); }
    // Both arguments are copied into new shared objects, so a test may reuse its config for
    // several records. The record's lst is in milliseconds, while m_iLastSigninTime holds seconds.
    static void Record(MonthlyAccum record, MonthlyAccumConfig config = {}) {
        Monthly().Init(MakeShared<MonthlyAccum>(record), MakeShared<MonthlyAccumConfig>(config));
    }
};

// The player's date is the service's: a device clock days off changes nothing.
TEST_F(MonthlyAccumTest, ThePlayersDayAndMonthFollowTheServicesClockInTheirZone) {
    struct Case {
        int now;
        int day;
        int month;
        int key;
    };
    // The first case is 03:00 UTC on 1 June, still 22:00 on 31 May for the player; the next two
    // stand one second apart across their midnight. The key is year * 100 + month, so 2027 and 6
    // give 202706.
    for (const auto& [now, day, month, key] :
         {Case{JuneFirst + 3 * Hour, 31, 5, 202705}, Case{LocalJuneFirst - 1, 31, 5, 202705},
          Case{LocalJuneFirst, 1, 6, 202706}, Case{LocalJuneFirst + 29 * Day + 23 * Hour, 30, 6, 202706}}) {
        SetClock(now);
        EXPECT_EQ(MonthlyAccumLogic::GetRealDay(), day) << now - JuneFirst;
        EXPECT_EQ(MonthlyAccumLogic::GetRealMonth(), month) << now - JuneFirst;
        EXPECT_EQ(MonthlyAccumLogic::GetMonth(), key) << now - JuneFirst;
    }
    // The clock still stands at the last case: 04:00 UTC on 1 July, 23:00 on 30 June for the
    // player. The two day numbers must differ there, which shows that the zone offset is applied.
    EXPECT_NE(UtilTime::GetLocalTime() / Day, UtilTime::GetServerTime() / Day);
}

TEST_F(MonthlyAccumTest, OneCellAPlayersDayAndMakeUpsWhileTheDaysLag) {
    const int today = LocalJuneFirst + 9 * Day; // 10 June
    struct Case {
        int now;
        int signedDays;
        int last;
        bool canSignin;
        bool canSupply;
    };
    // A sign-in needs a last claim on an earlier player's day and fewer signed cells than the
    // date. On 10 June with 6 signed, a claim at 23:00 yesterday leaves today open, though both
    // times share a UTC date. With 10 signed nothing is open. A make-up looks at the lag alone, so
    // 6 of 10 still allows one after today's claim.
    for (const auto& [now, signedDays, last, canSignin, canSupply] : {
             Case{today + Hour, 6, today - Hour, true, true}, Case{today + Hour, 6, today + 1, false, true},
             Case{today + Hour, 10, today - Hour, false, false},
             Case{today - 9 * Day + Hour, 0, today - 10 * Day, true, true}, // 1 June, nothing signed yet
             Case{today - 9 * Day + Hour, 1, today - 9 * Day + 60, false, false},
             Case{today + Day - 1, 6, today, false, true},
             Case{today + Day, 6, today, true, true}, // the player's midnight, not UTC's
         }) {
        SetClock(now);
        Record({.m = 202706, .lst = int64_t{last} * 1000, .ad = signedDays, .gid = 1});
        EXPECT_EQ(Data().CanSignin(), canSignin) << signedDays << " " << now - last;
        EXPECT_EQ(Data().CanSupply(), canSupply) << signedDays << " " << now - last;
        // Cells are signed in order: the one after the last signed opens with the day, and the one
        // beyond it stays shut however far the days lag.
        EXPECT_EQ(Data().CanSignin(signedDays + 1), canSignin);
        EXPECT_FALSE(Data().CanSignin(signedDays + 2));
    }
}

TEST_F(MonthlyAccumTest, ANewMonthStartsAfreshKeepingTheLastSignIn) {
    SetClock(LocalJuneFirst + Hour);
    const int64_t last = int64_t{LocalJuneFirst - Hour} * 1000;
    // A May record with every counter filled, read at 01:00 on 1 June. Its group 9 is in no table
    // row, so the 1 expected below can only come from a new choice.
    Record({.m = 202705, .lst = last, .ad = 20, .sd = 2, .vsd = 1, .adr = {7, 15}, .gid = 9, .vr = 1});
    EXPECT_FALSE(Monthly().IsDataValid());
    EXPECT_EQ(Data().m_iMonth, 202706);
    EXPECT_EQ(Data().m_iAccumDay, 0);
    EXPECT_EQ(Data().m_iSupplyDay, 0);
    EXPECT_EQ(Data().m_iVipSupplyDay, 0);
    EXPECT_TRUE(Data().m_AccumDayReward.empty());
    EXPECT_EQ(Data().m_iGroupId, 1);
    EXPECT_FALSE(Data().IsVipRewardClaimed());
    // The last claim must outlive the reset, or a player could not be told from one who has signed
    // today. Here it fell at 23:00 on 31 May, so 1 June is open.
    EXPECT_EQ(Data().m_iLastSigninTime, int(last / 1000));
    EXPECT_TRUE(Data().CanSignin());
    EXPECT_EQ(Monthly().GetMonthDays(), 30);
}

TEST_F(MonthlyAccumTest, MakeUpsArePricedByThoseAlreadyPaid) {
    const MonthlyAccumConfig config{.normalSupplyParam1 = 10,
                                    .normalSupplyParam2 = 20,
                                    .vipSupplyParam1 = 5,
                                    .vipSupplyParam2 = 0,
                                    .vipFreeCount = 3};
    struct Case {
        bool vip;
        int paid;
        int freeUsed;
        int price;
        bool free;
    };
    // The price is param1 * (paid + 1) + param2, with the VIP pair while the month card runs: 10 *
    // 3 + 20 = 50 after two paid, 5 * 3 + 0 = 15 for a VIP. Free make-ups used do not enter it.
    for (const auto& [vip, paid, freeUsed, price, free] : {Case{false, 0, 0, 30, true}, Case{false, 2, 0, 50, true},
                                                           Case{true, 2, 2, 15, true}, Case{true, 0, 3, 5, false}}) {
        User().m_iMonthCardOver = vip ? UtilTime::GetServerTime() + 30 * Day : 0;
        Record({.m = 202706, .ad = 3, .sd = paid, .vsd = freeUsed, .gid = 1}, config);
        EXPECT_EQ(Monthly().GetSupplyCost(), price) << vip << " " << paid;
        // This compares only the free ones used with vipFreeCount, so 2 of 3 passes and 3 of 3
        // does not. It is true without a card too; being a VIP is a separate condition.
        EXPECT_EQ(Data().CanVipSupply(*Monthly().GetConfig()), free);
    }
    // A free make-up charges nothing and leaves the price; a paid one raises it.
    User().m_iMonthCardOver = 0;
    User().SetDiamond(100);
    Record({.m = 202706, .ad = 3, .gid = 1}, config);
    // Type 2 is the free make-up and counts in m_iVipSupplyDay; type 1 below is the paid one and
    // counts in m_iSupplyDay. Both move m_iAccumDay on by one.
    Monthly().HandleMonthlyAccumSupply({.group = 1, .cost = 0, .supplyType = 2, .day = 4}, "", 0);
    EXPECT_EQ(User().GetDiamond(), 100);
    EXPECT_EQ(Data().m_iVipSupplyDay, 1);
    EXPECT_EQ(Data().m_iAccumDay, 4);
    EXPECT_EQ(Monthly().GetSupplyCost(), 30);
    Monthly().HandleMonthlyAccumSupply({.group = 1, .cost = 30, .supplyType = 1, .day = 5}, "", 0);
    EXPECT_EQ(User().GetDiamond(), 70);
    EXPECT_EQ(Data().m_iSupplyDay, 1);
    EXPECT_EQ(Data().m_iLastSigninTime, UtilTime::GetServerTime());
    EXPECT_EQ(Monthly().GetSupplyCost(), 40);
}

TEST_F(MonthlyAccumTest, TheDotShowsASignInAClaimableExtraOrTheVipReward) {
    const int signedToday = LocalJuneFirst + 9 * Day + Hour;
    MonthlyAccumConfig vip;
    vip.monthlySigninLimitList = {{.date = "2027/6/3", .reward = "1,9"}};
    vip.monthlySigninVipList = {{.date = "2027/6/10", .reward = "1,50"}};
    struct Case {
        int signedDays;
        List<int> extras;
        int vipClaimed;
        bool dot;
    };
    // Today is already signed in these cases, so a sign-in cannot light the dot. Six days fall
    // short of the extra at 7; seven light it until 7 is among the claimed extras. Only the fourth
    // case leaves the VIP reward of 10 June unclaimed.
    for (const auto& [signedDays, extras, vipClaimed, dot] :
         {Case{6, {}, 1, false}, Case{7, {7}, 1, false}, Case{7, {}, 1, true}, Case{10, {7}, 0, true},
          Case{10, {7}, 1, false}}) {
        Record({.m = 202706,
                .lst = int64_t{signedToday} * 1000,
                .ad = signedDays,
                .adr = extras,
                .gid = 1,
                .vr = vipClaimed},
               vip);
        EXPECT_EQ(Monthly().HaveRedPoint(), dot) << signedDays;
    }
    ASSERT_TRUE(Monthly().GetDataMonthlyAccumVip());
    EXPECT_EQ(Monthly().GetDataMonthlyAccumVip()->GetDay(), 10);
    ConfigMonthlyAccum third, fourth;
    third.day = 3;
    fourth.day = 4;
    ASSERT_TRUE(Monthly().GetMonthlyAccumLimitConfig(third));
    EXPECT_EQ(Monthly().GetMonthlyAccumLimitConfig(third)->reward, "1,9");
    EXPECT_FALSE(Monthly().GetMonthlyAccumLimitConfig(fourth));
    // A damaged date reads as no month, so its entry fits none.
    Record({.m = 202706, .gid = 1}, {.monthlySigninVipList = {{.date = "2027/x/10", .reward = "1,50"}}});
    EXPECT_FALSE(Monthly().GetDataMonthlyAccumVip());
    TakeErrors();
}

// The activity centre offers the calendar only once the service has sent a record: an entry without one opens nothing.
TEST_F(MonthlyAccumTest, TheEntryShowsOnlyWithARecord) {
    // SetUp loads no record, so at this point the activity alone is present and the entry must
    // stay hidden.
    Monthly().activity = MakeShared<ConfigActivity>();
    EXPECT_FALSE(Monthly().IsShow());
    Record({.m = 202706, .gid = 1});
    EXPECT_TRUE(Monthly().IsShow());
    // The record is still loaded; losing the activity is enough to hide the entry.
    Monthly().activity = nullptr;
    EXPECT_FALSE(Monthly().IsShow());
}

} // namespace
} // namespace Zandrel
