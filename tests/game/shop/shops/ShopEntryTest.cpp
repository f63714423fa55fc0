#include <gtest/gtest.h>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/shops/LaidOffset.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class ShopEntry : public WindowTest {
protected:
    static Ref<Node> Find(const Ref<UIShopPage>& window, std::string_view id) {
        const Ref<Node> node = window->GetNode()->FindDescendant(std::string(id));
        EXPECT_TRUE(node) << id;
        return node;
    }
    static float OffsetY(const Ref<Node>& node) {
        const Ref<LaidOffset> offset = node->Get<LaidOffset>();
        return offset ? offset->Offset().y : 0;
    }
};

// A block slid over its column ends where the column places it now, though a row above it grew meanwhile: a tween of
// the block's own position would have left it where the column had placed it before.
TEST_F(ShopEntry, ASlidingBlockFollowsItsColumnAndEndsWhereTheLayoutPlacesIt) {
    const Ref<Node> column = Node::Create("column", Show<UIShopWindow>()->GetNode());
    column->SetSize({400, 0});
    column->Add<Column>();
    const Ref<Node> above = Node::Create("above", column), block = Node::Create("block", column);
    above->SetSize({400, 100});
    block->SetSize({400, 50});
    RunSeconds(0.05f);
    const float restY = block->AnchoredPosition().y;

    const Ref<LaidOffset> offset = block->Add<LaidOffset>();
    offset->SetOffset({0, -300});
    offset->SlideYTo(0, 0.4f).Ease(EEase::Linear);
    RunSeconds(0.2f);
    EXPECT_NEAR(block->AnchoredPosition().y, restY + offset->Offset().y, 0.01f);
    EXPECT_LT(offset->Offset().y, -100);

    above->SetHeight(160);
    RunSeconds(0.05f);
    EXPECT_NEAR(block->AnchoredPosition().y, restY - 60 + offset->Offset().y, 0.01f);
    RunSeconds(0.3f);
    EXPECT_EQ(offset->Offset(), Vec2{});
    EXPECT_NEAR(block->AnchoredPosition().y, restY - 60, 0.01f);

    // At rest it leaves the node to the layout.
    above->SetHeight(100);
    RunSeconds(0.05f);
    EXPECT_NEAR(block->AnchoredPosition().y, restY, 0.01f);
}

// The blocks wait 300 below while the window arrives, rise in turn, and only then does the window call whoever waits
// for its showing; the R-coin shop lifts no list for everyone before a VIP.
TEST_F(ShopEntry, TheShopsRaiseTheirBlocksAfterTheirOwnArrivalAndCallBackAtTheEnd) {
    int shown = 0;
    const auto shop = UI::Get()->GetWindow<UIShopWindow>();
    shop->ShowWindow({}, EVipSourceType::Normal, {Owner::None(), [&] { ++shown; }});
    RunSeconds(0.02f);
    for (const char* id :
         {"rectDiamondTop", "rectDiamondContent", "rectFreeTop", "freeContent", "rectTicketTop", "ticketContent"})
        EXPECT_EQ(OffsetY(Find(shop, id)), -300) << id;
    EXPECT_EQ(Find(shop, "imgVipBg")->Get<Group>()->Alpha(), 0);
    EXPECT_FALSE(Find(shop, "objEffStar")->IsActiveSelf());
    Settle();
    EXPECT_EQ(shown, 0);
    RunSeconds(1.2f);
    EXPECT_EQ(shown, 1);
    for (const char* id : {"rectDiamondTop", "rectDiamondContent", "ticketContent"})
        EXPECT_EQ(OffsetY(Find(shop, id)), 0) << id;
    EXPECT_EQ(Find(shop, "vipInfoContent")->Get<Group>()->Alpha(), 1);
    EXPECT_EQ(Find(shop, "btnBuyVip")->LocalScale(), Vec3::All(1));
    EXPECT_TRUE(Find(shop, "objEffStar")->IsActiveSelf());
    EXPECT_TRUE(Find(shop, "objEffBtnGlow")->IsActiveSelf());

    UserData().SetVip(30);
    const auto rshop = UI::Get()->GetWindow<UIRShopWindow>();
    rshop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Shop, {Owner::None(), [&] { ++shown; }});
    RunSeconds(0.02f);
    EXPECT_EQ(OffsetY(Find(rshop, "rectVipTop")), -300);
    EXPECT_EQ(OffsetY(Find(rshop, "rectNonVipTop")), 0);
    EXPECT_EQ(Find(rshop, "adContent")->Get<Group>()->Alpha(), 0);
    RunSeconds(1.6f);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(OffsetY(Find(rshop, "vipContent")), 0);
    EXPECT_EQ(Find(rshop, "diamondExContent")->Get<Group>()->Alpha(), 1);
}

} // namespace
} // namespace Zandrel
