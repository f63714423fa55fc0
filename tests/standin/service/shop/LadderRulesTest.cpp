#include "standin/service/support/StoreTest.h"

namespace Zandrel::Service {
namespace {

/// A player on the first ladder (packages 1 to 6: free, 611 with a chest, free, 612 with a chest, free, 612), open
/// for 72 hours from now, renewed weekly; with a store key of the test's own to sign receipts.
class LadderRules : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Control("set user.gradientGiftNum=10000 user.gradientGiftStartDate=now user.gradientGiftCycleDays=7");
    }

    Json Claim(int giftNum, const std::string& conditions = {}) {
        return Check(289, Format("'giftNum':{}", giftNum), conditions);
    }

    std::string Order(int item) {
        return Check(40972, Format("'IAPID':{},'InfullType':51", item))["centerOrderNo"].AsString();
    }

    void Pay(const std::string& order, const std::string& product, const std::string& token, int item,
             std::string conditions = {}) {
        Check(40973, Receipt(order, product, token, item), std::move(conditions));
    }
};

TEST_F(LadderRules, OnlyTheNextFreePackageIsClaimedAndAResentClaimPaysOnce) {
    Claim(10002, "code=103"); // out of turn
    Claim(20001, "code=103"); // another ladder
    const std::string first = m_player.Request(289, "'giftNum':10001");
    const Json reply = Player::Decode(Player::Post(first).body);
    EXPECT_EQ(reply["code"].AsInt(), 0);
    EXPECT_EQ(reply["baseAward"].AsString(), "1,10|2,1");
    EXPECT_EQ(reply["boxAward"].AsString(), "");
    const Json again = Player::Decode(Player::Post(first, 2).body);
    EXPECT_EQ(again.Dump(), reply.Dump());
    Expect("user.diamond=110 user.ticket=3 user.gradientGiftNum=10001");
    Claim(10002, "code=103");                                // bought through the store, not claimed
    Check(40972, "'IAPID':612,'InfullType':51", "code=103"); // the package after the next
}

TEST_F(LadderRules, AClosedLadderTakesNothing) {
    Control("clock +72h");
    Claim(10001, "code=103");
    Check(40972, "'IAPID':611,'InfullType':51", "code=103");
    Expect("user.diamond=100 user.gradientGiftNum=10000");
}

TEST_F(LadderRules, APaidPackagePaysItsRewardsAndAChestDrawnFromItsBox) {
    Control("set user.gradientGiftNum=10001");
    // The order names its package itself, whatever the client put there.
    const std::string order =
        Check(40972, "'IAPID':611,'InfullType':51,'extendParame':{'num':'10006'}")["centerOrderNo"].AsString();
    Pay(order, "zandrel.ladder_small", "l1", 611);
    const Json state = Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1");
    const Json extend = Json::Parse(state["itemExtend"].AsString());
    EXPECT_EQ(extend["num"].AsString(), "10002");
    EXPECT_EQ(extend["baseAward"].AsString(), "1,30|2,2");
    const List<std::string> chest = Strings::Split(extend["boxAward"].AsString(), '|');
    ASSERT_EQ(chest.Count(), 2) << extend.Dump();
    const int drawn = Numbers::ParseInt(Strings::Split(chest[0], ',')[1]).value_or(0);
    EXPECT_TRUE(Strings::Split(chest[0], ',')[0] == "3" && drawn >= 10 && drawn <= 60 && drawn % 10 == 0) << chest[0];
    EXPECT_EQ(chest[1], "2,2");
    Expect(Format("user.gradientGiftNum=10002 user.diamond=130 user.rMoney={} user.ticket=6", drawn));
}

TEST_F(LadderRules, AnEndedCycleIsRenewedAndAnOrderFromBeforeStillPaysWithoutMovingIt) {
    Control("set user.gradientGiftNum=10001");
    const std::string order = Order(611);
    Check(288, "", "num=10001");
    Control("clock +7d");
    Check(288, "", "num=10000 cycleDays=7 startDate>now-1m");
    Pay(order, "zandrel.ladder_small", "l2", 611);
    Expect("user.gradientGiftNum=10000 user.diamond=130 user.ticket=6");
    EXPECT_EQ(
        Json::Parse(Check(40971, Format("'centerOrderNo':'{}'", order))["itemExtend"].AsString())["num"].AsString(),
        "10000");
    Claim(10001);
}

// An order of a package that has left the ladder since (its table changed) pays nothing, so it is refused and stays
// open for the receipt to come again, rather than marked granted with nothing.
TEST_F(LadderRules, AnOrderOfAPackageThatLeftTheLadderStaysOpen) {
    Control("set user.gradientGiftNum=10001");
    const std::string order = Order(611);
    m_service->GetWorld().store.Sql().Run("UPDATE shop_orders SET extend = '{\"num\":\"10099\"}' WHERE orderNo = ?",
                                          {order});
    Pay(order, "zandrel.ladder_small", "l3", 611, "code=125");
    Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=0");
    Expect("user.diamond=100 user.TotalInfullNum=0 user.gradientGiftNum=10001");
}

} // namespace
} // namespace Zandrel::Service
