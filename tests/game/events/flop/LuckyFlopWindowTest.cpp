/*
 * Tests the analytics that the flip-card window sends for its gift. The fixture puts a recording
 * host behind the bridge and gives the logic a running activity with a known gift. The test then
 * shows the window and taps its claim button, reading the recorded events by name after each step.
 */
#include <gtest/gtest.h>

#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/flop/UILuckyFlopWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/support/AnalyticsHost.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
// The same id goes into the event's state and is expected in each report, which ties the reports
// to this gift.
constexpr int GiftId = 951;

class LuckyFlopWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The host is in place before a window opens, so that the reports sent on showing are
        // recorded.
        HostBridge::Install(&m_host);
        LogicMgr::Get()->InitCustomActivityLogicDic();
        const int now = UtilTime::GetServerTime();
        LuckyFlopLogic& logic = *LogicMgr::Get()->m_LuckyFlopLogic;
        logic.activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 18,
                                                                           .actiType = 18,
                                                                           .showTime = now - Day,
                                                                           .startTime = now - Day,
                                                                           .endTime = now + Day,
                                                                           .hideTime = now + Day});
        logic.Init(DataFlipCard{.r = R"(["","","1,10"])", .gi = GiftId});
    }
    // The bridge holds a pointer to a member of this fixture, so it is cleared before the fixture
    // goes away; otherwise later reports would reach a destroyed host.
    void TearDown() override {
        HostBridge::Install(nullptr);
        WindowTest::TearDown();
    }

    AnalyticsHost m_host;
};

// The event's gift is an offer like any other: its window reports that the gift was shown, from the banner, and a tap
// on its price that the player went to buy it, each naming the gift.
TEST_F(LuckyFlopWindow, ReportsItsGiftShownAndItsBuyButtonTapped) {
    // The source is set before the window is shown, as the reports go out while it opens.
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    const auto flop = UI::Get()->GetWindow<UILuckyFlopWindow>();
    flop->Show();
    Settle();
    const List<Json> shown = m_host.Named("show_gift");
    // Exactly one report is required, which also guards the access to the first element below.
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown[0]["goods_id"].AsInt(), GiftId);
    const List<Json> window = m_host.Named("new_popup_gift_window");
    ASSERT_EQ(window.Count(), 1);
    EXPECT_EQ(window[0]["act_name"].AsString(), "FLIP_CARD");
    EXPECT_EQ(window[0]["goods_id"].AsInt(), GiftId);
    // No buy report may exist before the tap, so the single one found afterwards must come from
    // OnClickClaim.
    ASSERT_TRUE(m_host.Named("new_popup_gift_click_buy").empty());

    flop->OnClickClaim();
    const List<Json> clicked = m_host.Named("new_popup_gift_click_buy");
    ASSERT_EQ(clicked.Count(), 1);
    EXPECT_EQ(clicked[0]["act_name"].AsString(), "FLIP_CARD");
    EXPECT_EQ(clicked[0]["goods_id"].AsInt(), GiftId);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
