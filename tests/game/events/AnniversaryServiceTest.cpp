/*
 * Plays a guest's check-ins and reward claims against the test service, moving its clock across
 * UTC days. SetUp logs in, then gives the user a known balance and an activity that is already
 * running. Each request is followed by Sent, which checks the reply before the next one goes out,
 * and the diamond balance shows what was really granted.
 */
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
// Midnight UTC, a whole multiple of 86,400 seconds, so adding Day lands on the next UTC midnight.
constexpr int JuneFirst = 1'811'808'000;

/// The anniversary check-ins, one a UTC day while the activity runs, and its cumulative rewards, once each.
class AnniversaryService : public ServiceTest {
protected:
    // The clock is set before the login, and the activity and balance only after the user's
    // information has arrived.
    void SetUp() override {
        ServiceTest::SetUp();
        Control(Format("clock {}", JuneFirst + 10 * 3600));
        HttpMsgReq::SendLoginReq("anniversary-guest", "anniversary-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Sent("6 code=0");
        Control(
            Format("set activities.customActivities=[{{'actiId':50,'actiType':12,'showTime':{},'startTime':{},"
                   "'endTime':{},'hideTime':{},'param':'1,2'}}] user.diamond=100 user.MonthCardOver=0",
                   JuneFirst - Day, JuneFirst - Day, JuneFirst + 2 * Day, JuneFirst + 3 * Day));
        Control(
            "set user.activityConfigList=[{'actiId':50,'extendConfig':'{\\\"maxSignDay\\\":2,"
            "\\\"addAwardConfig\\\":[{\\\"taskId\\\":1,\\\"dayIndex\\\":1,\\\"awardStr\\\":\\\"1,10\\\","
            "\\\"vipDouble\\\":1}]}'}]");
    }
    // Forgetting what was sent keeps an earlier reply from meeting the next expectation, as the
    // same request is expected first to succeed and then to fail.
    void Sent(const std::string& expectation) {
        Control("expect sent " + expectation);
        RunFrames(3);
        Control("forget");
        TakeErrors();
    }
};

TEST_F(AnniversaryService, OneCheckInAUtcDayWhileItRunsAndEachRewardOnce) {
    HttpMsgReq::SendAnniversaryAddReq(1);
    Sent("286 code!=0"); // not reached
    HttpMsgReq::SendAnniversarySignInReq();
    Sent("285 code=0 reply.signDays=1");
    HttpMsgReq::SendAnniversarySignInReq();
    Sent("285 code!=0");
    // 100 and 2 for the one accepted check-in; the refused one adds nothing.
    Control("expect user.diamond=102");
    HttpMsgReq::SendAnniversaryAddReq(1);
    Sent("286 code=0 reply.addAwardIds=1");
    HttpMsgReq::SendAnniversaryAddReq(1);
    Sent("286 code!=0");
    // The reward adds its 10 once, and not doubled.
    Control("expect user.diamond=112");
    // Only 14 hours and a minute after the first check-in, but a new UTC day, which is what
    // counts.
    Control(Format("clock {}", JuneFirst + Day + 60));
    HttpMsgReq::SendAnniversarySignInReq();
    Sent("285 code=0 reply.signDays=2");
    // The most days reached, then the activity's end.
    Control(Format("clock {}", JuneFirst + 2 * Day + 60));
    // The end passed a minute ago, though hideTime is still a day away.
    HttpMsgReq::SendAnniversarySignInReq();
    Sent("285 code!=0");
    Control("expect user.diamond=114");
}

} // namespace
} // namespace Zandrel
