#include <gmock/gmock.h>

#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using CalendarClaims = LocalServiceTest;

/// 11:40 UTC on 1 June 2027, the morning of the player's day in the US.
constexpr int JuneFirst = 1811850000;

// A loop day claimed while missed days could still be made up starts the loop again from level 1, as giving up
// would; made up first, or missed past a week, the claim takes the next day and the level stays.
TEST_F(CalendarClaims, ALoopClaimOverMissedDaysStartsAgainUnlessTheyWereMadeUp) {
    struct Case {
        const char* what;
        int daysAgo; ///< of the last claim
        bool madeUp;
        int signedAfter; ///< the days signed once the claim is paid
        int loopWeek;    ///< its sign-in id
    };
    const Case cases[] = {
        {"two days missed", 3, false, 1, 11},
        {"two days missed and made up", 3, true, 13, 11},
        {"a week missed", 8, false, 1, 11},
        {"claimed yesterday", 1, false, 13, 11},
        {"eight days missed: nothing to make up", 9, false, 13, 11},
    };
    for (const Case& c : cases) {
        Control(Format("clock {}", JuneFirst));
        Control(
            Format("set user.regCountry=US user.layerTag=A1 user.MonthCardOver=0 user.diamond=100 "
                   "user.sevenDaySignIn={{'st':3,'tt':1809258000000,'lst':{}000,'sd':12,'id':11,'lbt':0}}",
                   JuneFirst - c.daysAgo * DaySeconds));
        if (c.madeUp) Check(529, "'signinId':11,'cost':4");
        const Json reply = Check(528, "'signinType':3,'singinId':11,'day':13");
        Expect(Format("user.sevenDaySignIn.sd={} user.sevenDaySignIn.id={}", c.signedAfter, c.loopWeek));
        EXPECT_EQ(reply["awardStr"].AsString(), c.signedAfter == 1 ? "1,2" : "3,60") << c.what;
        if (c.signedAfter == 1) Expect(Format("user.sevenDaySignIn.tt={}000", JuneFirst));
    }
}

// The service takes the game's count of online seconds only as far as it heard the account online: its requests
// close enough together that the game ran between them. Time away, however the count was come by, pays nothing.
TEST_F(CalendarClaims, OnlineTimeCountsOnlyWhileTheAccountWasHeard) {
    Control(
        "set user.regDate=now-1h user.enableAccumulateTimeTask=1 user.accumulateTimeConf=72 "
        "user.accumulateTimeTask={'accTime':0} user.rMoney=0");
    Check(105, "");
    // Five minutes heard, then two hours away: a count of the whole two hours is refused.
    for (int minute = 0; minute < 5; ++minute) {
        Control("clock +60");
        Check(105, "");
    }
    Control("clock +2h");
    Check(369, "'rewardId':1,'lastTime':7500", "code=98");
    Expect("user.rMoney=0");
    // Heard for more than the ten minutes since (the first beat after the time away counts nothing), the step is
    // paid, and the seconds taken are those heard.
    for (int beat = 0; beat < 3; ++beat) {
        Control("clock +300");
        Check(105, "");
    }
    Control("clock +60");
    Check(369, "'rewardId':1,'lastTime':7500");
    Expect("user.rMoney=10");
    const auto taken = [&] {
        return Json::Parse(m_player.Send(6)["accumulateTimeTask"].AsString())["accTime"].AsInt();
    };
    EXPECT_EQ(taken(), 5 * 60 + 2 * 300 + 60);
    // Whatever was heard goes with a report: the same count sent again at once takes nothing more.
    Check(370, "'time':600");
    EXPECT_EQ(taken(), 5 * 60 + 2 * 300 + 60);
}

// A monthly day that a VIP gets doubled pays one entry of twice the count, as the day shows it, not the same entry
// twice; the wallet gains the same.
TEST_F(CalendarClaims, AVipDoubledMonthlyDayPaysOneEntryOfTwiceTheCount) {
    Control("clock 1812646800"); // 10 June 2027, the player's day 10 in the US
    Control(
        "set user.regCountry=US user.layerTag=A1 user.diamond=100 user.MonthCardOver=now+30d "
        "user.monthlyAccum={'m':202706,'lst':0,'ad':6,'sd':0,'vsd':0,'adr':[],'gid':1,'vr':0} "
        "user.monthlyAccumConfig={'normalSupplyParam1':10,'normalSupplyParam2':20,'vipSupplyParam1':5,"
        "'vipSupplyParam2':0,'vipFreeCount':3,'monthlySigninVipList':[],'monthlySigninLimitList':[]}");
    const Json reply = Check(592, "'group':1,'date':7");
    EXPECT_EQ(reply["awardStr"].AsString(), "1,12");
    Expect("user.diamond=112");
}

// The anniversary check-in's cumulative reward that a VIP gets doubled pays each entry once at twice its count, as the
// monthly day does, and as the reward window then shows it.
TEST_F(CalendarClaims, AVipDoubledAnniversaryRewardPaysOneEntryOfTwiceTheCount) {
    Control(Format("clock {}", JuneFirst));
    Control(
        "set user.diamond=100 user.MonthCardOver=now+30d activities.customActivities=[{'actiId':40,'actiType':12,"
        "'showTime':1811763600,'startTime':1811763600,'endTime':1812368400,'hideTime':1812454800,'param':''}]");
    Control(R"(set user.activityConfigList=[{'actiId':40,'extendConfig':'{\"maxSignDay\":7,\"addAwardConfig\":[{)"
            R"(\"taskId\":103,\"dayIndex\":1,\"awardStr\":\"1,20|2,3\",\"vipDouble\":1}]}'}])");
    Check(285, "");
    const Json reply = Check(286, "'taskId':103");
    EXPECT_EQ(reply["addAward"].AsString(), "1,40|2,6");
    Expect("user.diamond=140");
}

} // namespace
} // namespace Zandrel::Service
