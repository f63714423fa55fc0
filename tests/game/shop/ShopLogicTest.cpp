/*
 * Checks the shop logic's diamond totals against world parameters, and its new-player gift window
 * against the server clock, by setting user fields directly and asking the logic held by LogicMgr.
 */
#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/ShopLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using ShopFigures = GameTest;

TEST_F(ShopFigures, TheVipPagesDiamondsFollowTheWorldParameters) {
    ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    UserData().m_iInfullRewardIndex = 0;
    EXPECT_EQ(shop.GetVipImmediateDiamondCount(), 120);
    EXPECT_EQ(shop.GetVipUpToDiadmondCount(), 410);
    SetWorldParam("vip_first_diamonds", "1,150|2,20");
    SetWorldParam("vip_daily_diamonds", "20");
    // The total is the first amount plus 29 daily ones, 150 + 580 = 730; the parameter's second
    // pair adds nothing.
    EXPECT_EQ(shop.GetVipUpToDiadmondCount(), 150 + 29 * 20);
    EXPECT_EQ(shop.GetMonthCardImmediateDiamondCount(), 100);
}

TEST_F(ShopFigures, TheNewPlayersThreeDaysEndToTheSecond) {
    ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    DataCenterUser& user = UserData();
    user.m_iGiftEnableNewer = 1;
    user.m_iRegDate = UtilTime::GetServerTime() - 259200 - 1;
    EXPECT_EQ(shop.GetNewRegularGiftLeftTime(), -1);
    EXPECT_FALSE(shop.IsNewRegularGift());
    // Moves the registration from one second past the 259200-second window to one second inside
    // it.
    user.m_iRegDate += 2;
    EXPECT_TRUE(shop.IsNewRegularGift());
    user.m_dicInfullTime.Set("301", user.m_iRegDate + 10);
    EXPECT_TRUE(shop.IsPackageBuyDuringNewStage(301));
    EXPECT_FALSE(shop.IsPackageBuyDuringNewStage(303));
}

} // namespace
} // namespace Zandrel
