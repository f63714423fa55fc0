#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int Hour = UtilTime::HOUR_SECOND;
/// 1 June 2027, 00:00 UTC; the player is in the United States, five hours behind, so their day starts at 05:00 UTC.
constexpr int JuneFirst = 1'811'808'000;
constexpr int LocalMidnight = JuneFirst + 5 * Hour;
constexpr int Now = LocalMidnight + 7 * Hour;

/// The sign-in calendars' claims, each decided by the service's clock; a refusal changes nothing.
class SignInService : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        HttpMsgReq::SendLoginReq("signin-guest", "signin-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Sent("6 code=0");
        Control(Format("clock {}", Now));
        Control("set user.regCountry=US user.layerTag=A1 user.diamond=100 user.MonthCardOver=0");
    }
    void Sent(const std::string& expectation) {
        Control("expect sent " + expectation);
        RunFrames(3);
        Control("forget");
    }
    void Calendar(int type, int trigger, int last, int days, int id) {
        Control(Format("set user.sevenDaySignIn={{'st':{},'tt':{},'lst':{},'sd':{},'id':{},'lbt':0}}", type,
                       int64_t{trigger} * 1000, int64_t{last} * 1000, days, id));
    }
    void Claim(int type, int id, int day, bool accepted) {
        HttpMsgReq::SendGetSevenDaySignIn(type, id, day);
        Sent(accepted ? "528 code=0" : "528 code!=0");
        TakeErrors();
    }
};

TEST_F(SignInService, TheActivityCalendarGivesOneDayAUtcDayToOldAccounts) {
    struct Case {
        int version;
        int days;
        int last;
        bool accepted;
    };
    for (const auto& [version, days, last, accepted] : {
             Case{309, 2, JuneFirst - 1, true}, // 23:59:59 UTC yesterday
             Case{309, 0, 0, true},
             Case{309, 2, JuneFirst, false}, // earlier today
             Case{310, 2, JuneFirst - Day, false},
             Case{309, 7, JuneFirst - Day, false},
         }) {
        Control(Format("set user.regVersion={} user.signinDays={} user.lastSigninTime={} user.diamond=100", version,
                       days, last));
        HttpMsgReq::SendSignInReq();
        Sent(accepted ? "112 code=0" : "112 code!=0");
        TakeErrors();
        if (accepted)
            Control(Format("expect user.signinDays={} user.lastSigninTime>={}", days + 1, Now));
        else
            Control(Format("expect user.signinDays={} user.diamond=100", days));
    }
}

TEST_F(SignInService, TheLoopCalendarGivesOneDayAPlayersDay) {
    constexpr int Loop = 3;
    // Claimed at 23:30 of the player's yesterday, which is already today in UTC.
    Calendar(Loop, JuneFirst - 30 * Day, LocalMidnight - Hour / 2, 3, 11);
    Claim(Loop, 11, 5, false); // not the next day
    Claim(1, 11, 4, false);    // not this calendar
    Claim(Loop, 11, 4, true);
    Control("expect user.sevenDaySignIn.sd=4 user.diamond=103"); // day 4 of week 11 is "1,3"
    Claim(Loop, 11, 5, false);                                   // once a day
    // At the player's midnight the next day opens; a VIP gets the VIP column.
    Control(Format("clock {}", LocalMidnight + Day));
    Control(Format("set user.MonthCardOver={}", LocalMidnight + 40 * Day));
    Claim(Loop, 11, 5, true);
    Control("expect user.sevenDaySignIn.sd=5 user.diamond=107"); // day 5 of week 11 is "1,4" for a VIP
    // The seventh claim picks the week anew; reaching 14 days moves to level 2's week.
    Calendar(Loop, JuneFirst - 30 * Day, LocalMidnight, 13, 11);
    Claim(Loop, 11, 14, true);
    Control("expect user.sevenDaySignIn.id=21");
}

TEST_F(SignInService, AWeeklyCalendarOpensARollingDayAfterAClaimAndEndsInALoop) {
    constexpr int New = 1;
    Control(Format("set user.regDate={}", Now - 3 * Day));
    Calendar(New, Now - 3 * Day, Now - Day, 2, 1);
    Claim(New, 1, 3, false); // exactly a day later
    Control(Format("clock {}", Now + 1));
    Claim(New, 1, 3, true);
    Control("expect user.sevenDaySignIn.sd=3 user.sevenDaySignIn.st=1 user.diamond=100");
    // Run out, the calendar is a fresh loop of the first level.
    Control(Format("set user.regDate={}", Now - 15 * Day));
    Calendar(New, Now - 15 * Day, Now - 2 * Day, 4, 1);
    Claim(New, 1, 5, false);
    Claim(3, 11, 1, true);
    Control("expect user.sevenDaySignIn.st=3 user.sevenDaySignIn.sd=1 user.sevenDaySignIn.id=11");
}

TEST_F(SignInService, MissedLoopDaysAreMadeUpAtTheirPriceOrGivenUp) {
    constexpr int Loop = 3;
    // Last claimed three of the player's days ago: two missed days at level 1's cost of 2.
    Calendar(Loop, JuneFirst - 30 * Day, LocalMidnight - 3 * Day + Hour, 5, 11);
    for (const int wrong : {2, 0, 8}) {
        HttpMsgReq::SendSupplySevenDaySignIn(11, wrong);
        Sent("529 code!=0");
        TakeErrors();
    }
    Control("set user.diamond=3");
    HttpMsgReq::SendSupplySevenDaySignIn(11, 4);
    Sent("529 code!=0");
    TakeErrors();
    Control("set user.diamond=100");
    HttpMsgReq::SendSupplySevenDaySignIn(11, 4);
    Sent(Format("529 code=0 reply.signInTime={}", int64_t{LocalMidnight - 1} * 1000));
    Control("expect user.diamond=96 user.sevenDaySignIn.sd=5");
    // Nothing left to make up, and today is still open.
    HttpMsgReq::SendSupplySevenDaySignIn(11, 2);
    Sent("529 code!=0");
    TakeErrors();
    Claim(Loop, 11, 6, true);

    // Nine days missed: no make-up. Giving up starts again at level 1.
    Calendar(Loop, JuneFirst - 60 * Day, LocalMidnight - 10 * Day, 20, 21);
    HttpMsgReq::SendSupplySevenDaySignIn(21, 3 << 8);
    Sent("529 code!=0");
    TakeErrors();
    HttpMsgReq::SendGiveUpSevenDaySignIn();
    Sent(
        Format("530 code=0 reply.sevenDaySignIn.st=3 reply.sevenDaySignIn.sd=0 reply.sevenDaySignIn.id=11 "
               "reply.sevenDaySignIn.tt>={}",
               int64_t{Now} * 1000));
    Control("expect user.sevenDaySignIn.sd=0 user.sevenDaySignIn.id=11");
}

} // namespace
} // namespace Zandrel
