#include "game/events/EventServiceFixture.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

/// The anniversary gift's offer as the service keeps it: the bonus is drawn once.
class AnniversaryGiftService : public EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("gift-guest");
        Run(110, 11, 1, "952,300,50,200");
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
