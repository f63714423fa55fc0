#include <gtest/gtest.h>

#include "engine/canvas/text/Label.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/ReddotTrans.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EShopShort.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/support/AnalyticsHost.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class ShopVisit : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        HostBridge::Install(&m_host);
    }
    void TearDown() override {
        HostBridge::Install(nullptr);
        WindowTest::TearDown();
    }

    List<Json> Visits() const { return m_host.Named("enter_rechargepage"); }

    AnalyticsHost m_host;
};

// Leaving the diamond shop reports how long it was looked at and where it was opened from, after its close callback;
// the R-coin shop reports no visit of its own.
TEST_F(ShopVisit, TheDiamondShopReportsItsVisitWhenItGoesAndTheRCoinShopNone) {
    const auto shop = UI::Get()->GetWindow<UIShopWindow>();
    bool closed = false;
    shop->ShowWindow({this, [&] { closed = Visits().empty(); }}, EVipSourceType::RShop);
    Settle();
    ASSERT_TRUE(Visits().empty());
    shop->Hide();
    Settle();
    EXPECT_TRUE(closed);
    ASSERT_EQ(Visits().Count(), 1);
    EXPECT_EQ(Visits()[0]["rechargepage_type"].AsString(), "STORE");
    EXPECT_EQ(Visits()[0]["rechargepage_source"].AsString(), "RShop");
    EXPECT_GT(Visits()[0]["stay_time"].AsDouble(), 0);

    const auto rshop = UI::Get()->GetWindow<UIRShopWindow>();
    rshop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Shop);
    Settle();
    rshop->Hide();
    Settle();
    EXPECT_EQ(Visits().Count(), 1);
}

// The R-coin shop marks its red dot seen, so that the bar's own refresh does not raise it again, and keeps the bar's
// ticket timer running as the other shops do.
TEST_F(ShopVisit, TheRCoinShopPutsItsDotOutForGoodAndKeepsTheTicketClockRunning) {
    ISavedPrefs::SetInt(ISavedPrefs::RedPointTopRMoney, 1, true);
    User().SetTicket(0, false);
    User().m_iLastFreeTicketTime = UtilTime::GetServerTime();
    const auto rshop = UI::Get()->GetWindow<UIRShopWindow>();
    rshop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Shop);
    Settle();
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true), 2);
    for (const Ref<ReddotTrans>& dot : rshop->GetNode()->GetAllInChildren<ReddotTrans>(true))
        if (dot->m_ERedDotType == ERedDotType::LobbyTopRMoney) {
            EXPECT_FALSE(dot->trans()->IsActiveSelf());
        }

    const Ref<Label> timer = rshop->GetNode()->FindDescendant("timer")->Get<Label>();
    const std::string before = timer->VisibleText();
    User().m_iLastFreeTicketTime -= 600;
    RunSeconds(1.2f);
    EXPECT_NE(timer->VisibleText(), before);
}

} // namespace
} // namespace Zandrel
