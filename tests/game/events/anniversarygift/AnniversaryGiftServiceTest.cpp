#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int JuneFirst = 1'811'808'000;

/// The anniversary gift's offer as the service keeps it: the bonus is drawn once.
class AnniversaryGiftService : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Control(Format("clock {}", JuneFirst + 10 * 3600));
        HttpMsgReq::SendLoginReq("gift-guest", "gift-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        Control(
            Format("set activities.customActivities=[{{'actiId':110,'actiType':11,'showTime':{},'startTime':{},"
                   "'endTime':{},'hideTime':{},'param':'952,300,50,200'}}]",
                   JuneFirst - Day, JuneFirst - Day, JuneFirst + Day, JuneFirst + 2 * Day));
    }
    void Sent(const std::string& expectation) {
        Control("expect sent " + expectation);
        RunFrames(3);
        Control("forget");
        TakeErrors();
    }
};

TEST_F(AnniversaryGiftService, TellsTheOfferAndDrawsItsBonusOnce) {
    HttpMsgReq::SendAnniversaryGiftRandomReq(1);
    Sent("280 code=0 reply.baseDiamond=300 reply.payId=952 reply.extraDiamond=0");
    Control("set user.events.giftExtra=[120,180]");
    HttpMsgReq::SendAnniversaryGiftRandomReq(2);
    Sent("280 code=0 reply.extraDiamond=120");
    HttpMsgReq::SendAnniversaryGiftRandomReq(2);
    Sent("280 code=0 reply.extraDiamond=120");
    HttpMsgReq::SendAnniversaryGiftRandomReq(1);
    Sent("280 code=0 reply.extraDiamond=120");
    HttpMsgReq::SendAnniversaryGiftRandomReq(3);
    Sent("280 code!=0");
    Control("expect user.diamond=100");
}

TEST_F(AnniversaryGiftService, RefusesOnceTheEventIsOver) {
    Control(Format("clock {}", JuneFirst + Day + 60));
    HttpMsgReq::SendAnniversaryGiftRandomReq(1);
    Sent("280 code!=0");
}

} // namespace
} // namespace Zandrel
