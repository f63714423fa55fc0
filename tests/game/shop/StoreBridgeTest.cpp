#include <gtest/gtest.h>

#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/shop/BillingController.h"
#include "game/support/GameTest.h"
#include "standin/host/Host.h"
#include "standin/host/Phone.h"

namespace Zandrel {
namespace {

class StoreBridge : public GameTest {
protected:
    void BeforeStart() override { StandIn::Host::Install(false); }
    void TearDown() override {
        GameTest::TearDown();
        HostBridge::Install(nullptr);
    }
};

TEST_F(StoreBridge, TheStoresPricesFollowThePhonesCountry) {
    StandIn::Host::Get().GetPhone().SetFact("countryCode", "FR");
    const auto billing = Node::Create("BillingController")->Add<BillingController>();
    billing->Connect();
    RunFrames(3);
    EXPECT_TRUE(billing->Client().IsConnected());
    EXPECT_TRUE(billing->Client().isProductDetailsReceived());
    EXPECT_EQ(Config::Get()->infull_config->GetInfullConfigById(202)->GetShowPrice(), "4,99 €");
}

} // namespace
} // namespace Zandrel
