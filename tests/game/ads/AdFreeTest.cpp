#include "game/ads/AdFreeDataLogic.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/ads/UIAdFreePanel.h"
#include "game/ads/adfree/UIActivityRemoveAdWindow.h"
#include "game/ads/adfree/UIAdFreeVipWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class AdFree : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The reading screen's float window, which holds the entrance.
        UI::Get()->ShowWindow("UIBookActivityFloatWindow");
        Settle();
    }

    /// The player's row: a pop-up of this type for the day's first `popups` ads, then the entrance for `seconds`.
    static void Offer(EAdFreeWindowType type, int popups, int seconds, int seenToday = 0) {
        AdFreeDataLogic& data = *LogicMgr::Get()->mAdFreeDataLogic;
        data.mDailyWatchBookAdCount = seenToday;
        data.mPopupPrivilegeCount = popups;
        data.mFloatingShowSecond = seconds;
        data.mWindowType = type;
    }
    /// An ad has just ended while reading.
    static void AfterAnAd() {
        LogicMgr::Get()->mAdFreeUILogic->CheckAdFreePrivilegeShow();
        Settle();
    }
    static bool EntranceShown() { return UIAdFreePanel::Current() && UIAdFreePanel::Current()->IsShown(); }
    static bool Visible(const Ref<UIWindow>& window) { return window && window->IsVisible(); }
};

TEST_F(AdFree, TheDaysLastPopupFliesIntoTheEntranceWhichLeavesAfterItsSeconds) {
    Offer(EAdFreeWindowType::VIP, 2, 5);
    AfterAnAd();
    const auto vip = UI::Get()->FindVisibleWindow<UIAdFreeVipWindow>();
    ASSERT_TRUE(vip);
    Tap("UIAdFreeVipWindow/m_closeButton");
    Settle();
    EXPECT_FALSE(Visible(vip));
    EXPECT_FALSE(EntranceShown());

    // The second is the day's last: closing it brings the entrance, and the offer shrinks into it.
    AfterAnAd();
    ASSERT_TRUE(Visible(vip));
    const Vec3 scale = vip->GetNode()->LocalScale();
    Tap("UIAdFreeVipWindow/m_closeButton");
    RunSeconds(0.2f);
    EXPECT_TRUE(Visible(vip));
    RunSeconds(0.3f);
    EXPECT_FALSE(Visible(vip));
    EXPECT_TRUE(EntranceShown());
    EXPECT_EQ(vip->GetNode()->LocalScale(), scale);

    // The countdown takes a fixed step a frame: at 60 frames a second five seconds pass in about 4.2.
    RunSeconds(3.4f);
    EXPECT_TRUE(EntranceShown());
    RunSeconds(0.5f);
    EXPECT_FALSE(EntranceShown());

    // From then on each ad brings only the entrance.
    AfterAnAd();
    EXPECT_FALSE(UI::Get()->FindVisibleWindow<UIAdFreeVipWindow>());
    EXPECT_TRUE(EntranceShown());
    EXPECT_EQ(LogicMgr::Get()->mAdFreeDataLogic->mDailyWatchBookAdCount, 3);
}

TEST_F(AdFree, WithoutARowTheEntranceStaysAndOpensNothingTillABuyHidesIt) {
    Offer(EAdFreeWindowType::UNDEFINED, 0, 0);
    AfterAnAd();
    RunSeconds(30);
    EXPECT_TRUE(EntranceShown());
    Tap("UIBookActivityFloatWindow/btnEntrance");
    Settle();
    EXPECT_FALSE(UI::Get()->FindVisibleWindow<UIAdFreeVipWindow>());
    EXPECT_FALSE(UI::Get()->FindVisibleWindow<UIActivityRemoveAdWindow>());

    UI::Get()->GetWindow<UIActivityRemoveAdWindow>()->OnPayResult(1);
    RunFrames(2);
    EXPECT_FALSE(EntranceShown());
}

TEST_F(AdFree, TheEntranceOpensTheRowsOfferAndOneOpenedFromTheVipOfferNeverFlies) {
    Offer(EAdFreeWindowType::VIP, 1, 5);
    AfterAnAd();
    Tap("UIAdFreeVipWindow/btnSeeMore");
    Settle();
    ASSERT_TRUE(UI::Get()->FindVisibleWindow<UIActivityRemoveAdWindow>());
    EXPECT_EQ(UI::Get()->FindVisibleWindow<UIActivityRemoveAdWindow>()->mOpenType,
              ENormalAdFreeOpenType::NormalAdFreeSeeMore);
    // Closing it still brings the entrance, at once.
    Tap("UIActivityRemoveAdWindow/m_closeButton");
    RunFrames(2);
    EXPECT_TRUE(EntranceShown());
    Settle();
    EXPECT_FALSE(UI::Get()->FindVisibleWindow<UIActivityRemoveAdWindow>());

    Tap("UIBookActivityFloatWindow/btnEntrance");
    Settle();
    const auto vip = UI::Get()->FindVisibleWindow<UIAdFreeVipWindow>();
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->mOpenType, EVipAdFreeOpenType::VipAdFreeFloating);
}

} // namespace
} // namespace Zandrel
