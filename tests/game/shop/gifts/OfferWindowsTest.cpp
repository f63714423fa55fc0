#include "engine/canvas/text/Label.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"
#include "game/shop/gifts/UINewBrokeUpWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

class OfferWindows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        User().m_RegCountry = "US";
        User().m_UserLayer = "A1";
    }
};

// A banner named by the tables that would lead out of its folder is no banner: the offer shows its own words.
TEST_F(OfferWindows, ABannerNameLeavingItsFolderCountsAsMissing) {
    for (const char* name : {"../../../settings", "/etc/passwd", "a/../../b"}) {
        SetWorldParam("broke_up_banner", name);
        const auto window = UI::Get()->GetWindow<UINewBrokeUpWindow>();
        window->ShowWindow({}, {});
        Settle();
        EXPECT_TRUE(Shows("Diamonds every day, and every story's choices for less.")) << name;
        window->HideCallBack();
        Settle();
    }
    TakeErrors();
}

// Under the single limit gift, its window gives the time left in green after the label, and renews it each second.
TEST_F(OfferWindows, TheSingleLimitGiftShowsItsTimeLeftInGreen) {
    User().m_iLimitGiftModel = 1;
    User().m_iLimitGiftId = 1801;
    User().m_iLimitGiftEndTime = UtilTime::GetServerTime() + 3600;
    LogicMgr::Get()->RenewGiftLogic();
    const auto window = UI::Get()->GetWindow<UILimitlGiftDetailWindow>();
    window->ShowWindow(EGiftSourceType::normal, {}, {});
    Settle();
    const Ref<Label> time = window->GetNode()->FindDescendant("downTimeTxt")->Get<Label>();
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_TRUE(Shows("Time left: ")) << time->Text();
        EXPECT_TRUE(time->Text().starts_with("Time left: <color=#10e000>")) << time->Text();
        RunSeconds(1.1f);
    }
}

// The free reward of a story's gift, once its window closes, flies from below to burst where the offer float stands.
TEST_F(OfferWindows, TheFreeRewardFliesToTheOfferFloat) {
    const auto floats = UI::Get()->GetWindow<UIBookActivityFloatWindow>();
    floats->Show();
    Settle();
    LogicMgr::Get()->m_GiftLogic->HanldeClaimFreeReward("3,10", 0);
    Settle();
    const auto reward = UI::Get()->FindVisibleWindow<UICongratulationsWindow>();
    ASSERT_TRUE(reward);
    reward->Hide();
    Settle();
    EXPECT_EQ(LogicMgr::Get()->m_GiftLogic->m_iIsClaimFreeReward, 1);
    EXPECT_EQ(floats->GetNode()->FindDescendant("objEffExpode")->LocalPosition(), floats->OfferPosition());
    EXPECT_NE(floats->OfferPosition(), Vec3{});
}

} // namespace
} // namespace Zandrel
