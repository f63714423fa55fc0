#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIGiftLogic.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

constexpr int Hour = 3600;

/// The gift state saved on the local service (202), by a player of the newer model.
class GiftSaves : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Control("set user.limitGiftModel=2");
        HttpMsgReq::SendLoginReq("gift-guest", "gift-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return User().m_iLimitGiftModel == UIGiftLogic::NewGiftModel; }));
        Control("expect sent 6 code=0");
    }
    static UIGiftLogic& Gifts() { return *LogicMgr::Get()->m_GiftLogic; }
};

// The service keeps its own base text at position 0, whatever the client sends there, and refuses a text that is
// not the client's state.
TEST_F(GiftSaves, TheServiceKeepsItsBaseTextAndRefusesOtherState) {
    EXPECT_EQ(Gifts().m_LimitGiftIds, (List<int>{1601, 1602, 1603}));
    Gifts().m_sBaseInfo = "1|2|3|4|5|6";
    ASSERT_TRUE(Gifts().TriggerLimitGift(2, {}, ""));
    Control("expect sent 202 code=0");
    Control("expect user.limitGift~1601,1602,1603 user.limitGift~\"2\"");
    EXPECT_THAT(Control("get user.limitGift"), testing::Not(testing::HasSubstr("1|2|3|4|5|6")));
    HttpMsgReq::HttpSendMsg(HttpMsgId::UPDATE_LIMIT_GIFT, UpdateLimitGiftReqDef{.limitGift = R"(["x","one"])"}, false);
    Control("expect sent 202 count 2");
    Control("expect sent 202 limitGift~one code!=0");
    Control("expect user.limitGift~\"2\"");
}

// A stage move whose save is lost to a common code still lets the countdown move on: it waits for no answer that
// never comes.
TEST_F(GiftSaves, ARefusedStageMoveDoesNotHoldTheCountdown) {
    UIGiftLogic& gifts = Gifts();
    // A first stage whose pack the tables no longer hold: the countdown finds the offer off and asks for the move.
    gifts.m_iIceBreakStage = 1;
    gifts.m_iIceBreakTime = UtilTime::GetServerTime() + Hour;
    gifts.m_iIceBreakLastTime = {24, 24};
    gifts.m_iIceBreakGiftIds = {9999, 9998};
    // A common code never reaches the reply handler, so the save's callback does not run.
    Control("fault 202 code 98");
    int refreshed = 0, expired = 0;
    gifts.RefreshIceBreakTime({}, {}, {this, [&] { ++refreshed; }}, {this, [&] { ++expired; }});
    EXPECT_TRUE(gifts.m_bIsRefreshIceBreak);
    ASSERT_TRUE(RunUntil([&] { return !gifts.m_bIsRefreshIceBreak; }));
    EXPECT_EQ(refreshed, 0);
    // Stage 2 is as empty: the next showing ends the offer instead of asking again.
    gifts.RefreshIceBreakTime({}, {}, {this, [&] { ++refreshed; }}, {this, [&] { ++expired; }});
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(gifts.m_bIsRefreshIceBreak);
    TakeErrors();
}

// A break-ice card is sold only as the card the player chose through 514, and never once the offer is bought. (The
// chosen card's own purchase is played in journeys/gifts/break-ice.drive.)
TEST_F(GiftSaves, ABreakIceCardIsSoldOnlyAsTheChosenCard) {
    Control("set user.regCountry=US user.layerTag=A1");
    constexpr int AndroidOneOff = 51;
    HttpMsgReq::SendCreateQornOrderReq(651, "", std::nullopt, AndroidOneOff, 0, 0);
    Control("expect sent 40972 IAPID=651 code=103");
    RunSeconds(1);
    HttpMsgReq::SetUserBreakIceInfo(1, 999);
    Control("expect sent 514 payId=999 code=103");
    RunSeconds(1);
    HttpMsgReq::SetUserBreakIceInfo(1, 652);
    Control("expect sent 514 payId=652 code=0");
    RunSeconds(1);
    HttpMsgReq::SendCreateQornOrderReq(651, "", std::nullopt, AndroidOneOff, 0, 0);
    Control("expect sent 40972 IAPID=651 count 2");
    Control("expect sent 40972 IAPID=651 code=103 count 2");
    Control("set user.guide.bbi=1");
    HttpMsgReq::SetUserBreakIceInfo(1, 653);
    Control("expect sent 514 payId=653 code=103");
    RunSeconds(1);
    TakeErrors();
}

// The limit gift's, the ice-break gift's and the newer ladder's packages are sold once each, and the ice-break gift
// not at all once one of its two stages is bought, whatever the client's saved state says.
TEST_F(GiftSaves, TheTargetedGiftsPackagesAreSoldOnceEach) {
    constexpr int AndroidOneOff = 51;
    struct Case {
        int giftId;
        const char* code;
    };
    Control("set user.infullJson.1601=1 user.infullJson.1701=1 user.infullJson.1801=1");
    for (const Case& c : {Case{1601, "103"}, Case{1602, "0"}, Case{1604, "0"}, Case{1701, "103"}, Case{1702, "103"},
                          Case{1801, "103"}, Case{1802, "0"}}) {
        HttpMsgReq::SendCreateQornOrderReq(c.giftId, "", std::nullopt, AndroidOneOff, 0, 0);
        Control(Format("expect sent 40972 IAPID={} code={}", c.giftId, c.code));
        RunSeconds(1);
    }
    // Under another model these offers are not on, but for the one gift that model offers.
    Control("set user.limitGiftModel=1 user.limitGiftId=1605");
    for (const Case& c : {Case{1603, "103"}, Case{1605, "0"}}) {
        HttpMsgReq::SendCreateQornOrderReq(c.giftId, "", std::nullopt, AndroidOneOff, 0, 0);
        Control(Format("expect sent 40972 IAPID={} code={}", c.giftId, c.code));
        RunSeconds(1);
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
