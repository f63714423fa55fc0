#include "standin/service/support/StoreTest.h"

namespace Zandrel::Service {
namespace {

/// The offers' orders and grants, with receipts signed as the phone's store signs them.
class GiftOfferRules : public StoreTest {
protected:
    /// The order's number; empty for one refused as `conditions` expect.
    std::string Order(int item, std::string_view extend = "", std::string conditions = {}) {
        const Json reply = Check(40972, Concat("'IAPID':", item, ",'InfullType':51", extend), std::move(conditions));
        return reply.Contains("centerOrderNo") ? reply["centerOrderNo"].AsString() : "";
    }

    void Pay(const std::string& order, int item, const std::string& product) {
        Check(40973, Receipt(order, product, Concat("token-", order), item));
    }

    int Now() { return m_service->GetWorld().clock.Seconds(); }
};

// Today's package sells once; another day's, or another offer's, not at all. The next day brings the next offer.
TEST_F(GiftOfferRules, TheExclusiveGiftSellsTodaysPackageOnceAndTheNextDayBringsTheNext) {
    const int today = Now() - Now() % DaySeconds;
    Control(Format(
        R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
        today + 60));
    Order(762, "", "code=103");
    const std::string order = Order(761);
    Pay(order, 761, "zandrel.gift761");
    Pay(order, 761, "zandrel.gift761");
    Expect("user.diamond=160 user.exclusiveGift=");
    Order(761, "", "code=103");
    Check(389, "", "gift=");

    Control("clock +1d");
    const Json next = Check(389, "", "gift~\"gid\":2");
    Check(389, "", Concat("gift=", next["gift"].AsString()));
    Order(761, "", "code=103");
    Order(763);
}

// A sheet held across the reset: the old package is paid for, and the new day's gift stays on offer.
TEST_F(GiftOfferRules, APackageOrderedBeforeTheResetIsGrantedAndLeavesTheNewGiftOffered) {
    const int today = Now() - Now() % DaySeconds;
    Control(Format(
        R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
        today + 60));
    const std::string order = Order(761);
    Control("clock +1d");
    Check(389, "", "gift~\"gid\":2");
    Pay(order, 761, "zandrel.gift761");
    Expect("user.diamond=160 user.exclusiveGift~\"gid\":2");
    Order(762);
}

// Box 2 of gift 1 sells once, box 1 twice, and a box that was not pushed never.
TEST_F(GiftOfferRules, AKeepsakeBoxSellsUpToItsLimitAndOnlyWhilePushed) {
    Control(R"(set user.lifeGift={"id":1,"ut":5,"buy":{},"f":{"1":30,"2":100}})");
    Order(633, "", "code=103");
    const std::string large = Order(632);
    Pay(large, 632, "zandrel.box_large");
    Pay(large, 632, "zandrel.box_large");
    // 150 diamonds, 6 tickets and a pass, and the 100 float props of box 2.
    Expect("user.diamond=250 user.ticket=8 user.lifeGift~\"2\":1");
    Order(632, "", "code=103");
    Pay(Order(631), 631, "zandrel.box_small");
    Pay(Order(631), 631, "zandrel.box_small");
    Order(631, "", "code=103");
}

// A player with a reward index is paid the box's base diamonds grown as the client shows them: 150 × 1.2.
TEST_F(GiftOfferRules, AKeepsakeBoxsDiamondsGrowWithTheRewardIndexAsTheClientShowsThem) {
    Control(R"(set user.adjustPayRewardIndex=2 user.lifeGift={"id":1,"ut":5,"buy":{},"f":{"1":30,"2":100}})");
    Pay(Order(632), 632, "zandrel.box_large");
    Expect("user.diamond=280 user.ticket=8");
}

// Signing in on a later day brings that day's gift, as the client's refresh at the reset would; the same day keeps it.
TEST_F(GiftOfferRules, SigningInOnALaterDayBringsThatDaysExclusiveGift) {
    const int today = Now() - Now() % DaySeconds;
    Control(Format(
        R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
        today + 60));
    Check(6, "", "exclusiveGift~\"gid\":1");
    Control("clock +1d");
    Check(6, "", "exclusiveGift~\"gid\":2");
    Expect("user.exclusiveGift~\"gid\":2");
    Order(763);
}

// Until the cycle is over the push stands; after it, one new push with a new time.
TEST_F(GiftOfferRules, TheNextCyclesPushComesOnceTheCycleIsOver) {
    Control(Format(
        R"(set user.lifeGiftCycleEnable=1 user.lifeGiftCycleDays=7 user.lifeGiftStartTime={} user.lifeGift={{"id":1,"ut":5}})",
        Now() - DaySeconds));
    Check(400, "", R"(lifeGift~"ut":5)");
    Control("clock +7d");
    const Json pushed = Check(400, "", R"(lifeGift~"id":2)");
    Check(400, "", Concat("lifeGift=", pushed["lifeGift"].AsString()));
}

// The welcome parcel sells once to a player of its country, and names its gift in the grant.
TEST_F(GiftOfferRules, AGeneralGiftSellsToItsLimitAndTellsItsGiftInTheGrant) {
    Control("set user.regCountry=US user.layerTag=A1 user.generalGift=[]");
    const std::string gift = ",'extendParame':{'giftId':'3','subId':'1'}";
    Order(643, "", "code=103");
    Order(643, ",'extendParame':{'giftId':'1','subId':'1'}", "code=103");
    const std::string first = Order(643, gift);
    Pay(first, 643, "zandrel.parcel3");
    Pay(first, 643, "zandrel.parcel3");
    Check(40971, Format("'centerOrderNo':'{}'", first), "itemExtend~giftId itemExtend~1,25|2,3");
    Expect("user.diamond=125 user.ticket=5 user.generalGift.0.buyTimes=1 user.generalGift.0.limitTimes=1");
    Order(643, gift, "code=103");
    Check(75, "", "generalGift.0.giftId=3");
}

} // namespace
} // namespace Zandrel::Service
