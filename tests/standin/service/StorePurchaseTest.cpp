#include "standin/service/support/StorePurchases.h"

namespace Zandrel::Service {
namespace {

TEST_F(StorePurchases, AnOrderIsGrantedOnceAndOnlyForAReceiptThatNamesIt) {
    const std::string first = Order(202);
    Check(40971, Format("'centerOrderNo':'{}'", first), "iInfullState=0 itemId=202");
    Check(40973, Receipt(first, "zandrel.diamonds20", "t1", 202), "code=125");
    Check(40973, Receipt(first, "zandrel.diamonds60", "t1", 202, true), "code=125");
    Check(40973, Receipt("1-none", "zandrel.diamonds60", "t1", 202), "code=126");
    Check(40973, Receipt(first, "zandrel.diamonds60", "t1", 202), Concat("centerOrderNo=", first));
    Expect("user.TotalInfullNum=499 user.diamond=165 user.infullJson.202=1");
    Check(40973, Receipt(first, "zandrel.diamonds60", "t1", 202), Concat("centerOrderNo=", first));
    Expect("user.TotalInfullNum=499 user.diamond=165");
    Check(40971, Format("'centerOrderNo':'{}'", first), "iInfullState=1 diamond=165 iTotalInfullNum=499");

    // A token pays for one order; another player's order is none of this one's business.
    const std::string second = Order(202);
    Check(40973, Receipt(second, "zandrel.diamonds60", "t1", 202), "code=125");
    Player other;
    other.SignIn("stranger");
    EXPECT_EQ(other.Send(40973, Receipt(second, "zandrel.diamonds60", "t2", 202))["code"].AsInt(), 126);
    EXPECT_NE(other.Send(40971, Format("'centerOrderNo':'{}'", first))["code"].AsInt(), 0);
    Expect(Format("user:{}.TotalInfullNum=499 user.TotalInfullNum=0", m_player.userId));
}

// The store renews the subscription once the month has run out: a renewal, with a token and a store order id of its
// own, counts as paid, once (sent again, it is answered as granted), and only a receipt of the subscription itself
// renews it, not one of another product that names the subscription's first order.
TEST_F(StorePurchases, ARenewalOfTheSubscriptionIsPaidOnceAndOnlyForTheSubscriptionsReceipt) {
    const std::string first = Order(354, 54);
    Check(40973, Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true");
    Expect("user.TotalInfullNum=899 user.infullJson.354=1 user.vipIapId=354");
    Check(40973, Renewal(first, "s2", "GPA.2"), "code=125");
    Control("clock +31d");
    Check(40973, Renewal(first, "s2", "GPA.2", "zandrel.diamonds60"), "code=125");
    Expect("user.TotalInfullNum=899 user.MonthCardOver<now");
    const Json renewed = Check(40973, Renewal(first, "s2", "GPA.2"));
    Check(40971, Format("'centerOrderNo':'{}'", renewed["centerOrderNo"].AsString()),
          "iInfullState=1 itemId=354 iTotalInfullNum=1798");
    Expect("user.TotalInfullNum=1798 user.infullJson.354=2 user.MonthCardOver>now+29d");
    // Sent again a month on, it is answered as it was, and renews nothing more.
    Control("clock +31d");
    Check(40973, Renewal(first, "s2", "GPA.2"), Concat("centerOrderNo=", renewed["centerOrderNo"].AsString()));
    Expect("user.TotalInfullNum=1798 user.MonthCardOver<now");

    // Nor does another product's receipt restore it.
    const auto restore = [&](std::string_view product) {
        const auto [receipt, signature] = Signed(first, product, "s1");
        const Json both = Json::Object({{"receipt", receipt}, {"signature", signature}});
        return "'receiptData':" + Json(both.Dump()).Dump();
    };
    Check(40974, restore("zandrel.diamonds60"), "code=125");
    Check(40974, restore("zandrel.vip_subscription"), "vipIapId=354");
}

// A receipt renews only a month that the store charged for: one whose token or store order id has paid already, the
// first purchase's among them, renews nothing, nor does any once the subscription has ended.
TEST_F(StorePurchases, AReceiptThatHasPaidOrASubscriptionThatEndedRenewsNothing) {
    const std::string first = Order(354, 54);
    Check(40973, Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true");
    Control("clock +31d");
    // A renewal taken before tokens were kept alone kept its token with its store order id.
    m_service->GetWorld().store.Sql().Run("INSERT INTO shop_tokens VALUES ('s5/GPA.5', 'an older renewal')");
    struct Case {
        const char* what;
        const char* token;
        const char* storeOrder;
    };
    const Case paid[] = {
        {"an older renewal's token", "s5", "GPA.6"},
        {"the first purchase's own receipt", "s1", "GPA.1"},
        {"the first purchase's store order under a new token", "s9", "GPA.1"},
        {"the first purchase's token under a new store order", "s1", "GPA.9"},
        {"no store order", "s8", ""},
    };
    for (const Case& c : paid) {
        SCOPED_TRACE(c.what);
        Check(40973, Renewal(first, c.token, c.storeOrder), "code=125");
        Expect("user.TotalInfullNum=899 user.infullJson.354=1 user.MonthCardOver<now");
    }
    Check(40973, Renewal(first, "s2", "GPA.2"));
    Control("clock +31d");
    Check(40973, Renewal(first, "s3", "GPA.2"), "code=125");
    Expect("user.TotalInfullNum=1798 user.MonthCardOver<now");

    // The store stopped renewing: the service ends the subscription, and no receipt of it renews it after that.
    Check(40973, "'isSubscription':true,'continueSubscription':true,'subscriptionIapid':354", "code=126");
    Check(40973, Renewal(first, "s1", "GPA.1"), "code=126");
    Check(40973, Renewal(first, "s4", "GPA.4"), "code=126");
    Expect("user.TotalInfullNum=1798 user.infullJson.354=2 user.vipIapId=0 user.MonthCardOver<now");
}

// A subscription restored on another account renews there, where the store's renewals now come, and no longer on the
// account that bought it.
TEST_F(StorePurchases, ARestoredSubscriptionRenewsOnTheAccountThatRestoredIt) {
    const std::string first = Order(354, 54);
    Check(40973, Receipt(first, "zandrel.vip_subscription", "s1", 354) + ",'isSubscription':true");
    const auto [receipt, signature] = Signed(first, "zandrel.vip_subscription", "s1");
    const std::string both = Json(Json::Object({{"receipt", receipt}, {"signature", signature}}).Dump()).Dump();
    Player other;
    other.SignIn("restorer");
    EXPECT_EQ(other.Send(40974, "'receiptData':" + both)["vipIapId"].AsInt(), 354);
    Control("clock +31d");
    Check(40973, Renewal(first, "s2", "GPA.2"), "code=126");
    EXPECT_EQ(other.Send(40973, Renewal(first, "s2", "GPA.2"))["code"].AsInt(), 0);
    Expect(Format(
        "user:{}.TotalInfullNum=899 user:{}.MonthCardOver<now user:{}.MonthCardOver>now+29d user:{}.vipIapId=354",
        m_player.userId, m_player.userId, other.userId, other.userId));
}

TEST_F(StorePurchases, OnlyWhatIsOnSaleToThePlayerCanBeOrdered) {
    Check(40972, "'IAPID':999,'InfullType':51", "code=103");
    Check(40972, "'IAPID':354,'InfullType':51", "code=103");
    Check(40972, "'IAPID':202,'InfullType':54", "code=103");
    Check(40972, "'IAPID':202,'InfullType':51,'propId':201,'expireTime':0", "code=103");
    // The catalogue offers no first month's price.
    Check(40972, "'IAPID':352,'InfullType':51", "code=103");
    Control("set user.enableVip=0");
    Check(40972, "'IAPID':302,'InfullType':51", "code=103");
    Control("set user.enableVip=1");
    Check(40972, "'IAPID':354,'InfullType':54");
    // Ads are removed once for good.
    Check(40972, "'IAPID':550,'InfullType':51");
    Control("set user.infullJson.550=1");
    Check(40972, "'IAPID':550,'InfullType':51", "code=103");
}

TEST_F(StorePurchases, ACouponIsSpentWithItsOrderAndPaysItsDiamondsBack) {
    Control("set user.propList=[{'propId':201,'propNum':1,'expireTime':0}]");
    const std::string order =
        Check(40972, "'IAPID':203,'InfullType':51,'propId':201,'expireTime':0")["centerOrderNo"].AsString();
    Check(40973, Receipt(order, "zandrel.diamonds120", "t3", 203));
    Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1 itemExtend~dcpi");
    Expect("user.propList.size=0");
}

// Each order is checked against the coupons held when it is made; one paid after its coupon went to another order,
// or ran out, still gets the pack it paid for (its 120 diamonds and 15 more), without the coupon's 10.
TEST_F(StorePurchases, AnOrderPaysItsCouponOnceItRanOutAndIsRefusedOnceAnotherOrderSpentIt) {
    const int now = m_service->GetWorld().clock.Seconds();
    struct Case {
        const char* name;
        int expireTime;
        bool spentElsewhere;
    };
    for (const Case& test : {Case{"spent by another order", 0, true}, Case{"run out", now + 60, false}}) {
        SCOPED_TRACE(test.name);
        Control(Format("set user.propList=[{{'propId':201,'propNum':1,'expireTime':{}}}]", test.expireTime));
        const std::string coupon = Format("'IAPID':203,'InfullType':51,'propId':201,'expireTime':{}", test.expireTime);
        const std::string first = Check(40972, coupon)["centerOrderNo"].AsString();
        const std::string late = Check(40972, coupon)["centerOrderNo"].AsString();
        if (test.spentElsewhere) Check(40973, Receipt(first, "zandrel.diamonds120", "spent", 203));
        if (!test.spentElsewhere) Control(Format("clock {}", now + 61));
        const int before = Check(251, "")["diamond"].AsInt();
        const std::string receipt = Receipt(late, "zandrel.diamonds120", Concat("late", test.expireTime), 203);
        if (test.spentElsewhere) {
            Check(40973, receipt, "code=125");
            Check(40971, Format("'centerOrderNo':'{}'", late), "iInfullState=0");
            EXPECT_EQ(Check(251, "")["diamond"].AsInt(), before);
            continue;
        }
        Check(40973, receipt);
        const Json granted = Check(40971, Format("'centerOrderNo':'{}'", late), "iInfullState=1");
        EXPECT_GT(granted["diamond"].AsInt() - before, 135);
        EXPECT_EQ(Json::Parse(granted["itemExtend"].AsString())["dcpi"].AsString(), "201");
        Expect("user.propList.size=0");
    }
}

TEST_F(StorePurchases, RCoinsAreChangedAndSpentAtTheServicesPricesWithinTheLimits) {
    Check(597, "'exchangeCount':150,'price':3");
    Expect("user.diamond=97 user.rMoney=150");
    Check(597, "'exchangeCount':151,'price':3", "code=98");
    Check(597, "'exchangeCount':5000,'price':100", "code=98");
    Check(242, "'itemId':1,'exchangeCount':2,'price':100", "code=98");
    Check(242, "'itemId':1,'exchangeCount':2,'price':120", "awardStr=2,2");
    Check(242, "'itemId':1,'exchangeCount':1,'price':60", "code=98");
    Check(242, "'itemId':5,'exchangeCount':1,'price':250", "code=98");
    Expect("user.rMoney=30 user.ticket=4 user.rExchangeList.0.count=2");
    Check(251, "", "diamond=97");
}

// Row 8 is on sale from 2026-12-01 to 2027-03-01, twice.
TEST_F(StorePurchases, ARowWithATimeWindowIsSoldOnlyWithinIt) {
    Control("set user.rMoney=1000");
    Control("clock 1796083199");
    Check(242, "'itemId':8,'exchangeCount':1,'price':150", "code=98");
    Control("clock 1803859200");
    Check(242, "'itemId':8,'exchangeCount':1,'price':150", "awardStr=104,1");
    Control("clock 1803859201");
    Check(242, "'itemId':8,'exchangeCount':1,'price':150", "code=98");
    Expect("user.rMoney=850 user.rExchangeList.0.count=1");
}

TEST_F(StorePurchases, TheTrialTheDailyVipDiamondsAndTheCardsArePaidOnceEach) {
    Control("set user.haveFreeVip=1 user.MonthCardOver=0");
    Check(68, "", "awardStr=1,30 MonthCardOver>now+2d");
    Check(68, "", "code=98");
    Check(113, "", "code=98");
    Control("set user.MonthCardAwardDate=now-1d");
    Check(113, "", "awardStr=1,10");
    Check(113, "", "code=98");
    Check(596, "", "code=98");
    Control("set user.diamondCardOver=now+5d");
    Check(596, "", "diamond=150");
    Check(596, "", "code=98");
    Expect("user.diamond=150 user.haveFreeVip=0");
}

// The guide's advanced offer makes choices free only after a first VIP, only when the order names it, and only for the
// layers it is shown to (A2 and A3).
TEST_F(StorePurchases, AFirstVipBoughtUnderTheGuidesOfferMakesChoicesFreeForThreeDays) {
    const auto buy = [&](const std::string& extend, const std::string& token) {
        const std::string order =
            Check(40972, Concat("'IAPID':302,'InfullType':51", extend))["centerOrderNo"].AsString();
        Check(40973, Receipt(order, "zandrel.vip", token, 302));
    };
    buy("", "v1");
    Expect("user.guide.vft=0 user.infullJson.302=1");
    buy(",'extendParame':{'p':'1'}", "v2");
    Expect("user.guide.vft=0");

    for (const auto& [layer, freeUntil] : {std::pair{"R1", "0"}, std::pair{"A2", "now+3d"}}) {
        SCOPED_TRACE(layer);
        Player newcomer;
        newcomer.SignIn(Concat("newcomer", layer));
        Control(Format("set user:{}.layerTag={}", newcomer.userId, layer));
        const std::string order =
            newcomer.Send(40972, "'IAPID':302,'InfullType':51,'extendParame':{'p':'1'}")["centerOrderNo"].AsString();
        EXPECT_EQ(newcomer.Send(40973, Receipt(order, "zandrel.vip", Concat("v", layer), 302))["code"].AsInt(), 0);
        Expect(Format("user:{}.guide.vft={} user:{}.infullJson.302=1", newcomer.userId, freeUntil, newcomer.userId));
    }
}

// The card pays what its window shows: its diamonds at once, and the day's ten from the next day on.
TEST_F(StorePurchases, TheDiamondCardPaysItsDiamondsAtOnceAndItsFirstDayFromTheNextMorning) {
    const std::string order = Order(351);
    Check(40973, Receipt(order, "zandrel.diamond_card", "c1", 351));
    Expect("user.diamond=200 user.diamondCardOver>now+29d user.diamondCardLastRewardTime=now user.diamondCard312=true");
    Check(596, "", "code=98");
    Control("set user.diamondCardLastRewardTime=now-1d");
    Check(596, "", "diamond=210");
    Expect("user.diamondCardInfo~\"dcn\":10");
}

// A player's reward index picks the diamonds that the shop shows for a diamond top-up and for the diamond card, from
// the row's adjusted rewards (66;72 for the pack of 60, 65;70 for the card), and the service pays those.
TEST_F(StorePurchases, TheRewardIndexPicksTheDiamondsThatAreShownAndPaid) {
    Control("set user.adjustPayRewardIndex=2 user.infullJson.202=1");
    Check(40973, Receipt(Order(202), "zandrel.diamonds60", "i1", 202));
    Expect("user.diamond=177");
    Check(40973, Receipt(Order(351), "zandrel.diamond_card", "i2", 351));
    Expect("user.diamond=247");
}

// A top-up that a running recharge activity boosts pays its first amount once more, the extra that the ticket window
// shows, and each purchase of an entry's item counts toward the entry's quota in the record that the client reads;
// past the quota, for a pack that no entry names, after the end, or for a receipt sent again, nothing more. The double
// (72) takes an entry's quota from its second number, the rebate (71) from its third; a diamond top-up's amounts follow
// the player's reward index, as the client shows them.
TEST_F(StorePurchases, ARechargeActivityPaysTheExtraThatItShowsWithinItsQuota) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control(
        Format("set activities.customActivities=[{{'actiId':72,'actiType':2,'showTime':{0},'startTime':{0},"
               "'endTime':{1},'hideTime':{2},'param':'251,2#x##201,1#y'}},{{'actiId':71,'actiType':1,"
               "'showTime':{0},'startTime':{0},'endTime':{1},'hideTime':{2},'param':'252,0,1#z'}}]",
               now - 3600, now + 3600, now + 7200));
    struct Case {
        const char* name;
        const char* control;
        int item;
        const char* product;
        int tickets, diamonds; ///< what the purchase adds
        const char* counted;   ///< the records of the double and the rebate afterwards
    };
    const Case cases[] = {
        {"boosted by the double", "", 251, "zandrel.tickets5", 10, 0, "0.process=1,0"},
        {"boosted by the rebate", "", 252, "zandrel.tickets30", 63, 0, "0.process=1,0 1.process=1"},
        {"named by no entry", "", 253, "zandrel.tickets70", 80, 0, "0.process=1,0 1.process=1"},
        {"diamonds by the reward index", "set user.adjustPayRewardIndex=2 user.infullJson.201=1", 201,
         "zandrel.diamonds20", 0, 48, "0.process=1,1"},
        {"the last of the quota", "", 251, "zandrel.tickets5", 10, 0, "0.process=2,1"},
        {"past the quota", "", 251, "zandrel.tickets5", 5, 0, "0.process=3,1"},
        {"past the rebate's quota", "", 252, "zandrel.tickets30", 33, 0, "1.process=2"},
        {"after the end", "clock +2h", 201, "zandrel.diamonds20", 0, 24, "0.process=3,1 1.process=2"},
    };
    int tickets = 2, diamonds = 100;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (*test.control) Control(test.control);
        const std::string order = Order(test.item);
        const std::string receipt = Receipt(order, test.product, Concat("r", order), test.item);
        Check(40973, receipt);
        Check(40973, receipt);
        const Json paid = Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1");
        EXPECT_EQ(paid["ticket"].AsInt() - tickets, test.tickets);
        EXPECT_EQ(paid["diamond"].AsInt() - diamonds, test.diamonds);
        tickets = paid["ticket"].AsInt();
        diamonds = paid["diamond"].AsInt();
        for (const std::string& record : Strings::SplitNonEmpty(test.counted, ' '))
            Expect(Concat("user.userActivityList.", record));
    }
    Expect("user.userActivityList.size=2");
}

// A daily edition counts each UTC day afresh: the next day's user information carries no purchases, as the client
// starts its count again at midnight, and the pack is boosted again.
TEST_F(StorePurchases, ADailyRechargeActivityBoostsAgainEachDay) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control(
        Format("set activities.customActivities=[{{'actiId':72,'actiType':2,'showTime':{0},'startTime':{0},"
               "'endTime':{1},'hideTime':{1},'param':'251,1#x','resetType':1}}]",
               now - 3600, now + 3 * DaySeconds));
    const auto buy = [&](const std::string& token) {
        const std::string order = Order(251);
        const int before = Check(40971, Format("'centerOrderNo':'{}'", order))["ticket"].AsInt();
        Check(40973, Receipt(order, "zandrel.tickets5", token, 251));
        return Check(40971, Format("'centerOrderNo':'{}'", order))["ticket"].AsInt() - before;
    };
    EXPECT_EQ(buy("d1"), 10);
    EXPECT_EQ(buy("d2"), 5);
    Check(6, "", "userActivityList.0.process=2");
    Control("clock +1d");
    Check(6, "", "userActivityList.0.process=0");
    EXPECT_EQ(buy("d3"), 10);
    Expect("user.userActivityList.0.process=1");
}

// The festival's star stones pay what the client shows for them: twice over at the first purchase, as the
// first-purchase double of their kind says, and once after. A top-up of a prop pays the prop that the order's answer
// names, which nothing names for it, so it is not sold.
TEST_F(StorePurchases, StarStonesPayTwiceAtTheFirstPurchaseAndAPropTopUpIsNotSold) {
    Check(40972, "'IAPID':601,'InfullType':51", "code=103");
    Control("set user.propList=[]");
    Check(40973, Receipt(Order(602), "zandrel.festival_prizes", "s1", 602));
    Expect("user.propList.0.propId=501 user.propList.0.propNum=360 user.infullDoubleJson.602=1");
    Check(40973, Receipt(Order(602), "zandrel.festival_prizes", "s2", 602));
    Expect("user.propList.size=1 user.propList.0.propNum=540 user.TotalInfullNum=1998 user.infullJson.602=2");
}

// On a player whose every first purchase doubles, a pack's diamonds or tickets pay twice over at its first purchase,
// as the ticket window shows them, and once after; the mark of each item's double is kept where the client keeps it,
// also for an item that doubles nothing, and comes back with the user information. Without it only star stones double.
TEST_F(StorePurchases, EveryFirstPurchaseDoublesOnAPlayerMarkedSoAndTheMarksComeBackAtLogin) {
    Check(40973, Receipt(Order(202), "zandrel.diamonds60", "d0", 202));
    Expect("user.diamond=165 user.infullDoubleJson.size=0");
    Control("set user.isGiftFirstDouble=1 user.diamond=100 user.ticket=2");
    struct Case {
        int item;
        const char* product;
        const char* paid; ///< the balances after the first purchase, and after the second
        const char* again;
    };
    for (const Case& c : {Case{252, "zandrel.tickets30", "user.ticket=65", "user.ticket=98"},
                          Case{202, "zandrel.diamonds60", "user.diamond=225", "user.diamond=290"},
                          Case{302, "zandrel.vip", "user.diamond=410", "user.diamond=530"}}) {
        SCOPED_TRACE(c.item);
        Check(40973, Receipt(Order(c.item), c.product, Concat(c.item, "a"), c.item));
        Expect(Format("{} user.infullDoubleJson.{}=1", c.paid, c.item));
        Check(40973, Receipt(Order(c.item), c.product, Concat(c.item, "b"), c.item));
        Expect(c.again);
    }
    Check(6, "", "isGiftFirstDouble=1 infullDoubleJson.252=1 infullDoubleJson.202=1 infullDoubleJson.302=1");
}

// Only the player's own bank, once it holds diamonds; its purchase pays them and starts the next bank.
TEST_F(StorePurchases, ABankIsSoldOnlyWhileItHoldsDiamondsAndPaysThemOut) {
    Control("set user.bankNum=1 user.bankCount=0");
    Check(40972, "'IAPID':621,'InfullType':51", "code=103");
    Control("set user.bankCount=30");
    Check(40972, "'IAPID':622,'InfullType':51", "code=103");
    const std::string order = Order(621);
    Check(40973, Receipt(order, "zandrel.bank_small", "b1", 621));
    Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1 diamond=130 itemExtend~nextBankNum");
    Expect("user.bankNum=2 user.bankCount=0 user.bankTime=now");
}

// Two orders of a bank made before either was paid: the first receipt opens the bank and takes what it held, and the
// second is refused and its order stays open for the store to refund, paying nothing, neither the bank that the first
// emptied again nor the next bank's diamonds.
TEST_F(StorePurchases, ABankPaidOutByAnotherOrderPaysNothingMore) {
    Control("set user.bankNum=1 user.bankCount=50");
    const std::string first = Order(621), second = Order(621);
    Check(40973, Receipt(first, "zandrel.bank_small", "b1", 621));
    Control("set user.bankCount=5");
    Check(40973, Receipt(second, "zandrel.bank_small", "b2", 621), "code=125");
    Check(40971, Format("'centerOrderNo':'{}'", second), "iInfullState=0 diamond=150");
    Expect("user.bankNum=2 user.bankCount=5 user.infullJson.621=1");
}

// A day pass is sold for a story of the library and opens it for a day; the golden one once a UTC day.
TEST_F(StorePurchases, DayPassesNameTheirStoryAndTheGoldenOneIsSoldOnceADay) {
    Check(40972, "'IAPID':401,'InfullType':51", "code=103");
    Check(40972, "'IAPID':401,'InfullType':51,'extendParame':{'dayPassBookId':'999999'}", "code=103");
    const std::string order =
        Check(40972, "'IAPID':401,'InfullType':51,'extendParame':{'dayPassBookId':'704'}")["centerOrderNo"].AsString();
    Check(40973, Receipt(order, "zandrel.day_pass", "d1", 401));
    Expect("user.dayPassList.0.bookId=7 user.dayPassList.0.expireDate=now+1d user.dayPassList.0.getSource=1");

    Control("set user.universalResetType=1");
    const std::string golden = Order(346);
    Check(40973, Receipt(golden, "zandrel.golden_day_pass", "d2", 346));
    Check(40971, Format("'centerOrderNo':'{}'", golden), "iInfullState=1 itemExtend~pt");
    Expect("user.propList.0.propId=108");
    Check(40972, "'IAPID':346,'InfullType':51", "code=103");
    Control("set user.infullTimeJson.346=now-1d");
    Order(346);
    Control("set user.universalResetType=0");
    Check(40972, "'IAPID':346,'InfullType':51", "code=103");
}

// The season pass opens the battle pass's golden rewards for the season it is bought in, and is sold once in it.
TEST_F(StorePurchases, TheSeasonPassIsTheSeasonsAndSoldOnceInIt) {
    Control("clock 1813968000");
    const std::string order = Order(353);
    Check(40973, Receipt(order, "zandrel.season_pass", "s1", 353));
    Expect("user.bpBuyAdvanced=1");
    Check(40972, "'IAPID':353,'InfullType':51", "code=103");
    Control("clock +6d");
    Order(353);
}

// Two orders of the season pass made before either was paid are both paid for by the store: the second pass is kept
// for the next season, and its order says from when it counts.
TEST_F(StorePurchases, ASecondSeasonPassPaidInOneSeasonIsTheNextSeasons) {
    Control("clock 1813968000");
    const std::string first = Order(353), second = Order(353);
    Check(40973, Receipt(first, "zandrel.season_pass", "s1", 353));
    Check(40973, Receipt(second, "zandrel.season_pass", "s2", 353));
    Check(40971, Format("'centerOrderNo':'{}'", first), "iInfullState=1 itemExtend~1813968000");
    Check(40971, Format("'centerOrderNo':'{}'", second), "iInfullState=1 itemExtend~1814400000 iTotalInfullNum=1998");
    Expect("user.bpBuyAdvanced=1 user.events.bpPassesAhead=1");
    // July begins with its pass held, so none is sold in it; August's is for sale again.
    Control("clock 1814400000");
    Check(6, "", "bpBuyAdvanced=1");
    Check(40972, "'IAPID':353,'InfullType':51", "code=103");
    Expect("user.events.bpPassesAhead=0");
    Control("clock +31d");
    Check(6, "", "bpBuyAdvanced=0");
    Order(353);
}

// An offer opens a story's pass to its gift row for a day; three open ones stop further offers while they are open,
// and the player gets offers again at the next login once they have ended.
TEST_F(StorePurchases, AStorysOfferSellsItsPassOnceAndThreeOpenOnesStopTheRest) {
    Control("set user.isDayPassGift=1");
    Check(40972, "'IAPID':349,'InfullType':51,'extendParame':{'dayPassBookId':'704'}", "code=103");
    Check(72, "'dayPassBookId':704", "expireTime>0");
    const std::string order =
        Check(40972, "'IAPID':349,'InfullType':51,'extendParame':{'dayPassBookId':'704'}")["centerOrderNo"].AsString();
    Check(40973, Receipt(order, "zandrel.story_day_pass", "o1", 349));
    Expect("user.diamond=130 user.dayPassList.0.getSource=8 user.dayPassGift~,1]");
    Check(40972, "'IAPID':349,'InfullType':51,'extendParame':{'dayPassBookId':'704'}", "code=103");
    Control(R"(set user.dayPassGift={"1":[99999999999999,0],"2":[99999999999999,0],"3":[99999999999999,0]})");
    Check(72, "'dayPassBookId':704", "expireTime=0");
    Check(6, "", "isDayPassGift=1");
    Control(R"(set user.dayPassGift={"1":[1000,0],"2":[99999999999999,1],"3":[99999999999999,0]})");
    Check(72, "'dayPassBookId':704", "expireTime>0");
}

// The store takes the money before the service pays, so an event's pack ordered in the event's last minutes, and paid
// for at the store, is paid by the service although its receipt comes after the end, as a receipt held back until
// the next start does.
TEST_F(StorePurchases, AnEventsPackIsPaidWhenItsReceiptComesAfterTheEventsEnd) {
    for (const EventPack& pack : {AnniversaryOffer, PuzzleOfferOfTwo, FlipOfferCardTurned}) {
        SCOPED_TRACE(pack.what);
        Offer(pack);
        const std::string order = Order(pack.item);
        Control("clock +1h");
        Check(40973, Receipt(order, pack.product, Concat("late-", pack.item), pack.item),
              Concat("centerOrderNo=", order));
        Expect(pack.paid);
    }
}

// An order of a puzzle gift's pack that the operator took out of the gift since pays, as its order noted what it pays;
// bought, and no longer in the gift, the pack is not sold again.
TEST_F(StorePurchases, APuzzlePackTakenOutOfTheGiftIsPaidAndNotSoldAgain) {
    RunsTenMinutesMore(100, 10, "953;51,3|3,100", "951");
    Control("set user.userActivityList=[] user.events.puzzlePack=[0]");
    Check(281, "");
    Control("set user.rMoney=0");
    const std::string order = Order(953);
    RunsTenMinutesMore(100, 10, "954;51,8|1,100", "951");
    Check(40973, Receipt(order, "zandrel.puzzle_gift_small", "taken-out", 953));
    Check(40971, Format("'centerOrderNo':'{}'", order), "iInfullState=1");
    Expect("user.rMoney=100 user.userActivityList.1.extendInfo~\"51\":3");
    Check(40972, "'IAPID':953,'InfullType':51", "code=103");
}

// A story's offer asked for again is told as it stands: an open one keeps its end, and a bought one stays bought, so
// that it is neither given another day nor sold twice.
TEST_F(StorePurchases, AStorysOfferAskedForAgainIsToldAsItStands) {
    Control("set user.isDayPassGift=1");
    const int64_t end = Check(72, "'dayPassBookId':704", "expireTime>0")["expireTime"].AsInt64();
    Control("clock +5h");
    Check(72, "'dayPassBookId':704", Concat("expireTime=", end));
    const std::string order =
        Check(40972, "'IAPID':349,'InfullType':51,'extendParame':{'dayPassBookId':'704'}")["centerOrderNo"].AsString();
    Check(40973, Receipt(order, "zandrel.story_day_pass", "o1", 349));
    Check(72, "'dayPassBookId':704", Concat("expireTime=", end));
    Control("clock +2d");
    Check(72, "'dayPassBookId':704", Concat("expireTime=", end));
    Expect("user.dayPassGift~,1]");
    Check(40972, "'IAPID':349,'InfullType':51,'extendParame':{'dayPassBookId':'704'}", "code=103");
}

// The flip cards' gift is sold only while its event runs, as the event's own gift, and until it is bought.
TEST_F(StorePurchases, TheFlipCardsGiftIsSoldOnlyWhileItsEventOffersIt) {
    Check(40972, "'IAPID':951,'InfullType':51", "code=103");
    RunsTenMinutesMore(180, 18, "1,10|1,5|3,20", "952");
    Check(40972, "'IAPID':951,'InfullType':51", "code=103");
    RunsTenMinutesMore(180, 18, "1,10|1,5|3,20", "951");
    const std::string order = Order(951);
    Check(40973, Receipt(order, "zandrel.flip_gift", "f1", 951));
    Check(40972, "'IAPID':951,'InfullType':51", "code=103");
    Expect("user.infullJson.951=1");
}

// A general gift that the service does not hold is sold as the tables offer it: to the layers its row names, and from
// the start of its window.
TEST_F(StorePurchases, AGeneralGiftIsSoldOnlyToItsLayersAndWithinItsWindow) {
    const auto order = [&](int giftId, int payId, const char* conditions) {
        Check(40972, Format("'IAPID':{},'InfullType':51,'extendParame':{{'giftId':'{}','subId':'1'}}", payId, giftId),
              conditions);
    };
    Control("set user.regCountry=US user.layerTag=A1 user.generalGift=[]");
    Control("clock 1797292800"); // ten days before the midwinter parcel's window opens
    order(4, 644, "code=103");
    order(1, 641, "");
    Control("clock 1797984000");
    order(4, 644, "");
    Control("set user.layerTag=Z9");
    order(1, 641, "code=103");
}

} // namespace
} // namespace Zandrel::Service
