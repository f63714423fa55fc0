#include "standin/service/support/StoreTest.h"

namespace Zandrel::Service {
namespace {

/// Receipts that come late: the store holds a purchase awaiting approval, or its answer was lost and the client sends
/// it again at its next start, while the world under its order changes.
class LateReceipts : public StoreTest {};

// Each order pays what it was for when it was made, once, or its receipt is refused and the order stays open for the
// store to refund: never granted with less. The held order is made first; another order of the same item, where a
// case names one, is made beside it and paid first, taking what is sold once; then the world changes under the held
// order and its receipt comes.
TEST_F(LateReceipts, AnOrderPaysWhatItWasForWhenItWasMadeOrStaysOpen) {
    // A double-recharge activity (2) that boosts one purchase of the pack, running for another hour.
    const auto boost = [](int pack) {
        return Format(
            "set activities.customActivities=[{{'actiId':72,'actiType':2,'param':'{},1#x'}}] "
            "activities.customActivities.0.showTime=now-1h activities.customActivities.0.startTime=now-1h "
            "activities.customActivities.0.endTime=now+1h activities.customActivities.0.hideTime=now+1h",
            pack);
    };
    struct Case {
        const char* what;
        std::string before; ///< the player's state when the orders are made
        int item;
        const char* product;
        const char* fields;    ///< the held order's own
        const char* other;     ///< another order's fields; none without one
        std::string meanwhile; ///< what changes before the held order's receipt
        const char* paid;      ///< the player afterwards; none where the receipt is refused and the order stays open
    };
    const Case cases[] = {
        {"diamonds with the first purchase's bonus, another paid first", "set user.regCountry=US user.layerTag=A1", 202,
         "zandrel.diamonds60", "", "", "", nullptr},
        {"diamonds doubled at the first purchase, another paid first", "set user.isGiftFirstDouble=1", 202,
         "zandrel.diamonds60", "", "", "", nullptr},
        {"diamonds, the reward index moved", "set user.infullJson.202=1", 202, "zandrel.diamonds60", "", nullptr,
         "set user.adjustPayRewardIndex=2", "user.diamond=165"},
        {"diamonds boosted, the recharge activity over", boost(201) + ";set user.infullJson.201=1", 201,
         "zandrel.diamonds20", "", nullptr, "clock +2h", "user.diamond=140"},
        {"diamonds ordered before the recharge activity began", "set user.infullJson.201=1", 201, "zandrel.diamonds20",
         "", nullptr, boost(201), "user.diamond=120"},
        {"diamonds whose order the client marked with an amount of its own", "set user.infullJson.202=1", 202,
         "zandrel.diamonds60", "'extendParame':{'orderedAmount':'9999'}", nullptr, "", "user.diamond=165"},
        {"tickets boosted, the recharge activity over", boost(251), 251, "zandrel.tickets5", "", nullptr, "clock +2h",
         "user.ticket=12"},
        {"star stones doubled at the first purchase, another paid first", "set user.propList=[]", 602,
         "zandrel.festival_prizes", "", "", "", nullptr},
        {"a diamond pack with a coupon that another order spent",
         "set user.infullJson.203=1 user.propList=[{'propId':201,'propNum':1,'expireTime':0}]", 203,
         "zandrel.diamonds120", "'propId':201,'expireTime':0", "'propId':201,'expireTime':0", "", nullptr},
        {"the guide's first VIP, a plain VIP paid first", "set user.layerTag=A2", 302, "zandrel.vip",
         "'extendParame':{'p':'1'}", "", "", "user.guide.vft=now+3d user.infullJson.302=2"},
        {"a VIP whose order the client marked with free days of its own", "set user.layerTag=R1", 302, "zandrel.vip",
         "'extendParame':{'p':'1','freeChoiceDays':'99'}", nullptr, "", "user.guide.vft=0"},
        {"a VIP month, another paid first", "", 302, "zandrel.vip", "", "", "", "user.MonthCardOver>now+59d"},
        {"the diamond card, the reward index moved", "", 351, "zandrel.diamond_card", "", nullptr,
         "set user.adjustPayRewardIndex=2", "user.diamond=200 user.diamondCardOver>now+29d"},
        {"remove-ads, another paid first", "", 550, "zandrel.no_ads", "", "", "", nullptr},
        {"a day pass, another for the story paid first", "", 401, "zandrel.day_pass",
         "'extendParame':{'dayPassBookId':'704'}", "'extendParame':{'dayPassBookId':'704'}", "",
         "user.dayPassList.size=1 user.dayPassList.0.expireDate=now+2d user.dayPassList.0.getSource=1"},
        {"a day pass for a story whose used pass still runs", "", 401, "zandrel.day_pass",
         "'extendParame':{'dayPassBookId':'704'}", nullptr,
         "set user.dayPassList=[{'bookId':7,'getSource':7}] user.dayPassList.0.expireDate=now+1h",
         "user.dayPassList.0.expireDate=now+25h"},
        {"the golden day pass, another paid first", "set user.universalResetType=1 user.propList=[]", 346,
         "zandrel.golden_day_pass", "", "", "", "user.propList.0.propId=108 user.propList.0.propNum=2"},
        {"a story's day pass, its offer over", "set user.isDayPassGift=1;send 72 'dayPassBookId':704", 349,
         "zandrel.story_day_pass", "'extendParame':{'dayPassBookId':'704'}", nullptr, "clock +2h",
         "user.diamond=130 user.dayPassList.0.expireDate=now+1d user.dayPassList.0.getSource=8"},
        {"the season pass, its month over", "clock 1813968000", 353, "zandrel.season_pass", "", nullptr, "clock +31d",
         "user.bpBuyAdvanced=1"},
        // Last, as the library keeps no story after the first and is given its story back by the second.
        {"a day pass, its story gone from the library", "", 401, "zandrel.day_pass",
         "'extendParame':{'dayPassBookId':'704'}", nullptr, "catalogue 0", nullptr},
        {"a story's day pass, its story gone from the library",
         Concat("books ", Paths::Home(), "/books;set user.isDayPassGift=1;send 72 'dayPassBookId':704"), 349,
         "zandrel.story_day_pass", "'extendParame':{'dayPassBookId':'704'}", nullptr, "catalogue 0", nullptr},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        m_player = Player();
        m_player.SignIn(Concat("late", i));
        Control("set user.diamond=100 user.ticket=2");
        Controls(c.before);
        const auto order = [&](const char* fields) {
            return Check(40972,
                         Format("'IAPID':{},'InfullType':51{}{}", c.item, *fields ? "," : "", fields))["centerOrderNo"]
                .AsString();
        };
        const std::string held = order(c.fields);
        if (c.other) Check(40973, Receipt(order(c.other), c.product, Concat("first", i), c.item));
        Controls(c.meanwhile);
        const std::string late = Receipt(held, c.product, Concat("late", i), c.item);
        Check(40973, late, c.paid ? "" : "code=125");
        Check(40971, Format("'centerOrderNo':'{}'", held), c.paid ? "iInfullState=1" : "iInfullState=0");
        if (c.paid) Expect(c.paid);
        // Sent again, it pays nothing more.
        const Json before = Check(6, "");
        Check(40973, late, c.paid ? "" : "code=125");
        Check(6, "",
              Format("diamond={} ticket={} TotalInfullNum={}", before["diamond"].AsInt(), before["ticket"].AsInt(),
                     before["TotalInfullNum"].AsInt()));
    }
}

// At each start the client sends every purchase that the store holds as a plain receipt of its order, a renewal whose
// answer was lost among them: it renews the subscription as it would with the renewal's flag, once, and not before the
// month has run out, and claims nothing while it cannot; once granted, it is answered so.
TEST_F(LateReceipts, ARenewalSentAsAPlainReceiptOfTheFirstOrderRenews) {
    const std::string first = Order(354, 54);
    const std::string bought = Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true";
    Check(40973, bought);
    const std::string plain = Receipt(first, "zandrel.vip_subscription", "s2", 354, false, "GPA.2") +
                              ",'isSubscription':true,'continueSubscription':false";
    Check(40973, plain, "code=125");
    Expect("user.TotalInfullNum=899 user.infullJson.354=1");
    Control("clock +31d");
    const std::string renewal = Check(40973, plain)["centerOrderNo"].AsString();
    EXPECT_NE(renewal, first);
    Check(40971, Format("'centerOrderNo':'{}'", renewal), "iInfullState=1 itemId=354 iTotalInfullNum=1798");
    Expect("user.infullJson.354=2 user.MonthCardOver>now+29d user.vipIapId=354");
    // Sent again, with the renewal's flag or without, it is answered as granted.
    Check(40973, plain, Concat("centerOrderNo=", renewal));
    Check(40973, Renewal(first, "s2", "GPA.2"), Concat("centerOrderNo=", renewal));
    // The first purchase's own receipt is answered as it was.
    Check(40973, bought, Concat("centerOrderNo=", first));
    Expect("user.TotalInfullNum=1798 user.infullJson.354=2");
}

// The store's renewal is granted and its answer lost: the client sends it again at its next start as a plain receipt
// of the first order, or the store's recheck sends it with the renewal's flag. Either way it is answered as granted,
// with the renewal's own order, a month on as well, and renews nothing more; on another account, or with a token or a
// store order id that has paid for another order, it is still refused.
TEST_F(LateReceipts, ARenewalGrantedAndSentAgainIsAnsweredAsGranted) {
    const std::string first = Order(354, 54);
    Check(40973, Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true");
    Control("clock +31d");
    const std::string renewal = Check(40973, Renewal(first, "s2", "GPA.2"))["centerOrderNo"].AsString();
    const std::string state = Format("'centerOrderNo':'{}'", renewal);
    const int end = Check(40971, state, "iInfullState=1 iTotalInfullNum=1798")["vipEndTime"].AsInt();
    const std::string plain = Receipt(first, "zandrel.vip_subscription", "s2", 354, false, "GPA.2") +
                              ",'isSubscription':true,'continueSubscription':false";
    Player stranger;
    stranger.SignIn("stranger");
    for (const char* when : {"at once", "a month on"}) {
        SCOPED_TRACE(when);
        Check(40973, plain, Concat("centerOrderNo=", renewal));
        Check(40973, Renewal(first, "s2", "GPA.2"), Concat("centerOrderNo=", renewal));
        Check(40971, state, Format("iInfullState=1 iTotalInfullNum=1798 vipEndTime={}", end));
        Expect(Format("user:{}.infullJson.354=2 user:{}.TotalInfullNum=0", m_player.userId, stranger.userId));
        EXPECT_EQ(stranger.Send(40973, plain)["code"].AsInt(), 126);
        EXPECT_EQ(stranger.Send(40973, Renewal(first, "s2", "GPA.2"))["code"].AsInt(), 126);
        Check(40973, Renewal(first, "s2", "GPA.7"), "code=125");
        Check(40973, Renewal(first, "s7", "GPA.2"), "code=125");
        Check(40973,
              Receipt(first, "zandrel.vip_subscription", "s7", 354, false, "GPA.2") +
                  ",'isSubscription':true,'continueSubscription':false",
              "code=125");
        // The first purchase's own receipt renews nothing, with the flag.
        Check(40973, Renewal(first, "s1", "GPA.1"), "code=125");
        Check(40971, state, Format("iTotalInfullNum=1798 vipEndTime={}", end));
        Control("clock +31d");
    }
}

// A subscription restored on another account renews there, and its renewals still name the buyer's first order: one
// sent as a plain receipt at the restoring account's start renews it there, once, and nowhere else (sent again there,
// it is answered as granted); on the buyer's account, and anywhere once the subscription has ended, it is refused
// rather than answered as paid.
TEST_F(LateReceipts, ARestoredSubscriptionsRenewalSentAsAPlainReceiptRenewsWhereItWasRestored) {
    const std::string first = Order(354, 54);
    Check(40973, Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true");
    const auto [receipt, signature] = Signed(first, "zandrel.vip_subscription", "s1");
    const std::string both = Json(Json::Object({{"receipt", receipt}, {"signature", signature}}).Dump()).Dump();
    Player restorer, stranger;
    restorer.SignIn("restorer");
    stranger.SignIn("stranger");
    EXPECT_EQ(restorer.Send(40974, "'receiptData':" + both)["vipIapId"].AsInt(), 354);
    Control("clock +31d");
    const std::string plain = Receipt(first, "zandrel.vip_subscription", "s2", 354, false, "GPA.2") +
                              ",'isSubscription':true,'continueSubscription':false";
    Check(40973, plain, "code=126");
    EXPECT_EQ(stranger.Send(40973, plain)["code"].AsInt(), 126);
    const Json renewed = restorer.Send(40973, plain);
    EXPECT_EQ(renewed["code"].AsInt(), 0);
    EXPECT_NE(renewed["centerOrderNo"].AsString(), first);
    // Sent again where it renewed, it is answered as granted, with the flag or without; elsewhere it is refused.
    for (const std::string& again : {plain, Renewal(first, "s2", "GPA.2")}) {
        const Json answer = restorer.Send(40973, again);
        EXPECT_EQ(answer["code"].AsInt(), 0);
        EXPECT_EQ(answer["centerOrderNo"].AsString(), renewed["centerOrderNo"].AsString());
    }
    Check(40973, plain, "code=125");
    EXPECT_EQ(stranger.Send(40973, plain)["code"].AsInt(), 126);
    // The first purchase's own receipt is still none of the restoring account's orders.
    EXPECT_EQ(
        restorer.Send(40973, Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true")["code"]
            .AsInt(),
        126);
    Expect(
        Format("user:{}.TotalInfullNum=899 user:{}.MonthCardOver<now user:{}.MonthCardOver>now+29d "
               "user:{}.TotalInfullNum=899 user:{}.TotalInfullNum=0",
               m_player.userId, m_player.userId, restorer.userId, restorer.userId, stranger.userId));
    // Once the store has stopped renewing it, no month renews it, with the flag or without.
    EXPECT_EQ(restorer.Send(40973, "'isSubscription':true,'continueSubscription':true,'subscriptionIapid':354")["code"]
                  .AsInt(),
              126);
    Control("clock +31d");
    const std::string later = Receipt(first, "zandrel.vip_subscription", "s3", 354, false, "GPA.3") +
                              ",'isSubscription':true,'continueSubscription':false";
    EXPECT_EQ(restorer.Send(40973, later)["code"].AsInt(), 126);
    Check(40973, later, "code=126");
    Expect(Format("user:{}.TotalInfullNum=899 user:{}.MonthCardOver<now", restorer.userId, restorer.userId));
}

} // namespace
} // namespace Zandrel::Service
