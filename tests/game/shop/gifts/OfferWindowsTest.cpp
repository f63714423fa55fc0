#include "engine/canvas/text/Label.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/exclusive/UIExclusiveOfferWindow.h"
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

// Each card of the choice of gifts counts its diamonds under the middle of its picture and over its price, where the
// counts stood at the cards' left edge.
TEST_F(OfferWindows, EachCardsCountStandsCentredUnderItsPictureAndOverItsPrice) {
    LogicMgr::Get()->InitSystemActivityLogicDic();
    User().m_iEnableExclusiveGift = 1;
    User().m_sExclusiveResetTime = "0:0:0";
    ExclusiveGiftLogic& logic = *LogicMgr::Get()->m_ExclusiveGiftLogic;
    ASSERT_TRUE(logic.ParseInfo(Concat(R"({"gid":2,"ut":)", UtilTime::GetServerTime(), "}")));
    logic.InitResetTime();
    ASSERT_TRUE(logic.ShowWindow(EGiftSourceType::Banner, {}));
    Settle();
    const auto window = UI::Get()->FindVisibleWindow<UIExclusiveOfferWindow>();
    ASSERT_TRUE(window);
    int cards = 0;
    for (const Ref<UIExclusiveOfferGiftCard>& card : window->GetNode()->GetAllInChildren<UIExclusiveOfferGiftCard>()) {
        const Node& root = card->OwnNode();
        const Ref<Label> count = root.FindDescendant("labItemAmount")->Get<Label>();
        const List<Rect> boxes = count->BoxesOf(count->VisibleText());
        ASSERT_EQ(boxes.Count(), 1) << count->VisibleText();
        const float text = (count->OwnNode().ToWorld(boxes[0].min).x + count->OwnNode().ToWorld(boxes[0].max).x) / 2;
        const auto middle = [&](const char* id) {
            const Rect rect = root.FindDescendant(id)->WorldRect();
            return (rect.min.x + rect.max.x) / 2;
        };
        // Within two units of the canvas.
        const float unit = count->OwnNode().WorldScale().x;
        EXPECT_NEAR(text / unit, middle("imgBitIcon") / unit, 2) << count->VisibleText();
        EXPECT_NEAR(text / unit, middle("btnBuy") / unit, 2) << count->VisibleText();
        ++cards;
    }
    EXPECT_EQ(cards, 3);
}

} // namespace
} // namespace Zandrel
