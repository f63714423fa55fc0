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

    /// The puzzle gift, running for two days, beside the collect-puzzle event that its wild cards go into, which ends
    /// at `puzzleEnd`.
    void RunPuzzleGift(int puzzleEnd) {
        Control(
            Format("set activities.customActivities=[{{'actiId':140,'actiType':14,'showTime':{0},'startTime':{0},"
                   "'endTime':{1},'hideTime':{2}}},{{'actiId':100,'actiType':10,'showTime':{0},'startTime':{0},"
                   "'endTime':{2},'hideTime':{2},'param':'953;51,3|3,100#954;51,8|1,100'}}]",
                   JuneFirst - Day, puzzleEnd, JuneFirst + 2 * Day));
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

constexpr int AndroidOneOff = 51;
constexpr int AnniversaryPack = 952, SmallPuzzlePack = 953, LargePuzzlePack = 954;

void Order(int payId) {
    HttpMsgReq::SendCreateQornOrderReq(payId, "", std::nullopt, AndroidOneOff, 0, 0);
}

// The store takes the money before the service pays the pack, so the pack is ordered only while its offer stands:
// drawn and not yet bought.
TEST_F(AnniversaryGiftService, SellsThePackOnlyOnceItsBonusIsDrawnAndUntilItIsBought) {
    Order(AnniversaryPack);
    Sent("40972 IAPID=952 code=103");
    HttpMsgReq::SendAnniversaryGiftRandomReq(2);
    Sent("280 code=0");
    Order(AnniversaryPack);
    Sent("40972 IAPID=952 code=0");
    Control("set user.userActivityList=[{'actiId':110,'extendInfo':'{\\\"extraDiamond\\\":75,\\\"giftGet\\\":1}'}]");
    Order(AnniversaryPack);
    Sent("40972 IAPID=952 code=103");
    Control(Format("clock {}", JuneFirst + Day + 60));
    Order(AnniversaryPack);
    Sent("40972 IAPID=952 code=103");
}

// A puzzle-gift pack is ordered only as the pack that the gift offers now, and none once every pack is bought.
TEST_F(AnniversaryGiftService, SellsOnlyThePuzzlePackOnOffer) {
    RunPuzzleGift(JuneFirst + Day);
    Order(SmallPuzzlePack);
    Sent("40972 IAPID=953 code=103");
    Control("set user.events.puzzlePack=[0]");
    HttpMsgReq::SendPuzzleGiftRandomReq();
    Sent("281 code=0 reply.payId=953");
    Order(LargePuzzlePack);
    Sent("40972 IAPID=954 code=103");
    Order(SmallPuzzlePack);
    Sent("40972 IAPID=953 code=0");
    Control("set user.userActivityList=[{'actiId':100,'extendInfo':'{\\\"payId\\\":954,\\\"giftGet\\\":1}'}]");
    Order(LargePuzzlePack);
    Sent("40972 IAPID=954 code=103");
}

// A pack's wild cards go into the collect-puzzle event: while the puzzle gift still runs after the puzzle has ended,
// such a pack is not sold, rather than paid without its cards.
TEST_F(AnniversaryGiftService, SellsAPackOfWildCardsOnlyWhileThePuzzleRuns) {
    for (const bool puzzleRuns : {false, true}) {
        RunPuzzleGift(puzzleRuns ? JuneFirst + Day : JuneFirst + 3600);
        Control("set user.userActivityList=[] user.events.puzzlePack=[0]");
        HttpMsgReq::SendPuzzleGiftRandomReq();
        Sent("281 code=0 reply.payId=953");
        Order(SmallPuzzlePack);
        Sent(Format("40972 IAPID=953 code={}", puzzleRuns ? 0 : 103));
    }
}

TEST_F(AnniversaryGiftService, RefusesOnceTheEventIsOver) {
    Control(Format("clock {}", JuneFirst + Day + 60));
    HttpMsgReq::SendAnniversaryGiftRandomReq(1);
    Sent("280 code!=0");
}

} // namespace
} // namespace Zandrel
