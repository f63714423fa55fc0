/*
 * Drives PayManager from the receipt through the order query to the grant, and sends one trial
 * request, with the service's answers laid down beforehand. The fixture marks a purchase as
 * running and gathers what its callback reports. A purchase that ended shows as one result, a
 * running one as no result with the paying flag still set.
 */
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/support/ProtocolTest.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"

namespace Zandrel {
namespace {

/// The purchase flow from the receipt on, against a scripted service.
class PayFlow : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        PayManager::s_bPaying = true;
        PayManager::s_payCallBack = {Owner::None(), [this](int result) { m_results.push_back(result); }};
    }
    void TearDown() override {
        // The callback holds this and sits in a static, so it must be cleared before the fixture
        // is gone.
        PayManager::s_payCallBack = nullptr;
        PayManager::s_bPaying = false;
        ProtocolTest::TearDown();
    }

    int Sent(int msgType) const {
        int sent = 0;
        for (const auto& call : m_service.Calls()) sent += call.Record()["msgType"].AsInt() == msgType;
        return sent;
    }

    List<int> m_results;
};

TEST_F(PayFlow, ARefusedOrClosedReceiptEndsTheSellersPurchaseAtOnceAndSilently) {
    for (const int code : {125, 126}) {
        // The round before has ended its purchase, so each code starts a new one with its own
        // callback and no results.
        m_results.clear();
        PayManager::s_bPaying = true;
        PayManager::s_payCallBack = {Owner::None(), [this](int result) { m_results.push_back(result); }};
        m_service.Will({Answer::Reply(Format(R"({{"code":{},"centerOrderNo":"o"}})", code))});
        PayManager::SubmitReceipt("{}", "sig", "o", false, false, 202, false);
        Settle();
        EXPECT_EQ(m_results, List<int>{0}) << code;
        EXPECT_TRUE(m_alerts.empty()) << code;
        EXPECT_FALSE(PayManager::s_bPaying) << code;
    }
}

// The store's renewal ends no purchase of the player's when it fails, refused or lost: that purchase runs on, and
// gets its one result at its own end.
TEST_F(PayFlow, AFailedRenewalLeavesThePlayersPurchaseRunning) {
    // The first submit gets the refusal; the second is dropped, with another drop ready should it
    // be sent again.
    m_service.Will({Answer::Reply(R"({"code":126,"centerOrderNo":""})"), Answer::Drop(), Answer::Drop()});
    PayManager::SubmitReceipt("", "", "", true, true, 354, false);
    PayManager::SubmitReceipt("{}", "sig", "o", true, true, 354, false);
    Settle();
    EXPECT_TRUE(m_results.empty());
    EXPECT_TRUE(PayManager::s_bPaying);
    EXPECT_TRUE(m_alerts.empty());
}

TEST_F(PayFlow, AnUnpaidOrderIsAskedForTwentyTimesASecondApart) {
    List<Answer> unpaid;
    // More answers than the 20 asks expected, so the asking stops by its own limit and not for
    // want of a reply.
    for (int i = 0; i < 25; ++i) unpaid.push_back(Answer::Reply(R"({"code":0,"iInfullState":0})"));
    m_service.Will(unpaid);
    PayManager::StartQuery("o", false);
    constexpr float Frame = 0.05f;
    // 600 steps of 0.05 make 30 seconds, longer than twenty asks a second apart need, so a
    // twenty-first would be counted.
    for (int step = 0; step < 30 * 20; ++step) {
        Loop::Step(Frame);
        Settle();
    }
    EXPECT_EQ(Sent(HttpMsgId::HANDLE_CHECK_INFULL), 20);
    EXPECT_TRUE(m_results.empty());
}

TEST_F(PayFlow, AFailedOrderStateOfTheSubscriptionEndsSilently) {
    m_service.Will({Answer::Reply(R"({"code":0,"iInfullState":2,"itemId":354})")});
    PayManager::StartQuery("o", false);
    Settle();
    EXPECT_EQ(m_results, List<int>{0});
    EXPECT_TRUE(m_alerts.empty());
}

// Granted before a kill, or sold under an id no table has: nothing is shown, but the purchase ends.
TEST_F(PayFlow, AGrantThatGivesNothingStillEndsThePurchase) {
    // The first total equals the stored 499, so that order adds nothing; the second is 499 higher,
    // but for the unknown item 999. Its total is still taken over, hence 998 at the end.
    UserData().m_iTotalInfullNum = 499;
    for (const auto& [item, total] : {std::pair{202, 499}, {999, 998}}) {
        m_results.clear();
        m_service.Will(
            {Answer::Reply(Format(R"({{"code":0,"iInfullState":1,"itemId":{},"iTotalInfullNum":{}}})", item, total))});
        PayManager::s_payCallBack = {Owner::None(), [this](int result) { m_results.push_back(result); }};
        PayManager::StartQuery("o", false);
        Settle();
        EXPECT_EQ(m_results, List<int>{0}) << item;
        EXPECT_FALSE(PayManager::s_bPaying) << item;
    }
    EXPECT_EQ(UserData().m_iTotalInfullNum, 998);
}

TEST_F(PayFlow, ARefusedTrialLeavesTheVipAsItWas) {
    DataCenterUser& user = UserData();
    user.m_iMonthCardOver = 12345;
    // The refusal carries a MonthCardOver of 0, which would overwrite 12345 if it were stored
    // without regard to the code.
    m_service.Will({Answer::Reply(R"({"code":103,"MonthCardOver":0,"awardStr":""})")});
    HttpMsgReq::SendGetFreeVipReq();
    Settle();
    EXPECT_EQ(user.m_iMonthCardOver, 12345);
}

} // namespace
} // namespace Zandrel
