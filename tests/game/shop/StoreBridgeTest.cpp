#include <gtest/gtest.h>

#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/shop/BillingController.h"
#include "game/shop/coupons/UICoponWindow.h"
#include "game/support/GameTest.h"
#include "standin/host/Host.h"
#include "standin/host/Phone.h"

namespace Zandrel {
namespace {

// Reads the config entry itself, so a price the client has received shows up here without asking
// the client.
std::string PriceOf(int payId) {
    return Config::Get()->infull_config->GetInfullConfigById(payId)->GetShowPrice();
}

class StoreBridge : public GameTest {
protected:
    void BeforeStart() override { StandIn::Host::Install(false); }
    void TearDown() override {
        // The base tears down first, so that the host is still installed while the game shuts
        // down.
        GameTest::TearDown();
        HostBridge::Install(nullptr);
    }

    Ref<PurchaseAndroidClient> Client() { return Node::Create("PurchaseAndroidClient")->Add<PurchaseAndroidClient>(); }
};

TEST_F(StoreBridge, TheStoresPricesFollowThePhonesCountry) {
    StandIn::Host::Get().GetPhone().SetFact("countryCode", "FR");
    const auto billing = Node::Create("BillingController")->Add<BillingController>();
    billing->Connect();
    RunFrames(3);
    EXPECT_TRUE(billing->Client().IsConnected());
    EXPECT_TRUE(billing->Client().isProductDetailsReceived());
    EXPECT_EQ(PriceOf(202), "4,99 €");
    EXPECT_EQ(PriceOf(354), "8,99 €");
}

TEST_F(StoreBridge, OnlyWholePriceLinesChangeAPriceAndBothListsMustArrive) {
    const auto client = Client();
    // The leading 0 numbers the list, and a usable line has exactly three parts: product, price
    // and currency. The line with four parts and the one with two are skipped, so pay ids 201 and
    // 203 keep their dollar prices while 202 changes.
    client->OnProductDetailsReceive(
        "0:\nzandrel.diamonds60#4,99 €#EUR\nzandrel.diamonds20#1#EUR#x\nzandrel.diamonds120#9");
    EXPECT_EQ(PriceOf(202), "4,99 €");
    EXPECT_EQ(PriceOf(201), "$1.99");
    EXPECT_EQ(PriceOf(203), "$9.99");
    EXPECT_FALSE(client->isProductDetailsReceived());
    // A list without any lines still counts as arrived; the flag waits for both list 0 and list 1.
    client->OnProductDetailsReceive("1:");
    EXPECT_TRUE(client->isProductDetailsReceived());
}

TEST_F(StoreBridge, TheStoresListHoldsOnePurchaseForEachProduct) {
    const auto client = Client();
    const std::string first = "zandrel.diamonds20|pkg|order-1|GPA.1|1|token1|sig1|1000|{}";
    const std::string second = "zandrel.diamonds60|pkg|order-2|GPA.2|2|token2|sig2|2000|{}";
    // Fields and purchases share one separator, so purchases are cut off by count, nine fields
    // each. These 21 fields give two purchases, and the three left over are dropped.
    client->OnQueryPurchasedFinished(first + "|" + second + "|zandrel.diamonds120|pkg|order-3");
    ASSERT_EQ(client->Inventory().GetPurchasesCount(), 2);
    const List<GoogleBillingTemplate> held = client->Inventory().Purchases();
    EXPECT_EQ(held[0].DeveloperPayload, "order-1");
    EXPECT_EQ(held[0].State, GoogleBillingState::PURCHASED);
    EXPECT_EQ(held[1].State, GoogleBillingState::PENDING);
    EXPECT_EQ(held[1].Time, 2000);

    // A later list is merged: the purchase of the same product is replaced in its place, and
    // diamonds60, absent here, stays. State 9 is not a known one and becomes UNSPECIFIED_STATE.
    client->OnQueryPurchasedFinished("zandrel.diamonds20|pkg|order-4|GPA.4|9|token4|sig4|4000|{}");
    EXPECT_EQ(client->Inventory().GetPurchasesCount(), 2);
    EXPECT_EQ(client->Inventory().Purchases()[0].DeveloperPayload, "order-4");
    EXPECT_EQ(client->Inventory().Purchases()[0].State, GoogleBillingState::UNSPECIFIED_STATE);
    client->OnConsumeFinishedCallBack("zandrel.diamonds20");
    client->OnConsumeFinishedCallBack("zandrel.unknown");
    EXPECT_EQ(client->Inventory().GetPurchasesCount(), 1);
}

TEST_F(StoreBridge, CouponsGoByTheirDiamondsThenBySoonestExpiry) {
    const auto coupon = [](int propId, int expireTime) {
        const Ref<UICoponItem> item = Node::Create("coupon")->Add<UICoponItem>();
        item->prop = MakeShared<DataProp>(DataProp{.propId = propId, .propNum = 1, .expireTime = expireTime});
        return item;
    };
    // Prop 201 carries 10 diamonds and prop 202 carries 30, so every 202 coupon sorts ahead of the
    // 201 one.
    SetTable("prop", {"id\tpropNumber\ttype\tparam", "1\t201\t2\t299,10", "2\t202\t2\t299,30"});
    const auto small = coupon(201, 0), tomorrow = coupon(202, 2000), nextWeek = coupon(202, 9000),
               forever = coupon(202, 0);
    EXPECT_LT(UICoponWindow::OrderComparer(*tomorrow, *small), 0);
    EXPECT_LT(UICoponWindow::OrderComparer(*tomorrow, *nextWeek), 0);
    // An expiry of 0 means no end, so it sorts after 9000 rather than before it.
    EXPECT_LT(UICoponWindow::OrderComparer(*nextWeek, *forever), 0);
    EXPECT_GT(UICoponWindow::OrderComparer(*small, *forever), 0);
    EXPECT_EQ(UICoponWindow::OrderComparer(*forever, *coupon(202, 0)), 0);
}

} // namespace
} // namespace Zandrel
