#include "game/ads/UserLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class NewAdShopVideos : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetTable("new_ad_diamond_shop",
                 {"id\tcountry\tlabel\tdiamond\taddDiamond\tmaxDiamond\tcdTime", "1\tdefault\tT1\t10\t5\t20\t300"});
        User().m_RegCountry = "GB";
        User().m_UserLayer = "T1";
        m_shop = MakeShared<NewAdShop>();
        m_shop->co = {0, 0, 5};
        User().m_newAdShop = m_shop;
        At(DateTime(2026, 6, 1, 23, 50));
    }
    static void At(DateTime time) { UtilTime::JuageServerTimeOffset(time.Milliseconds()); }
    static UserLogic& Ads() { return *LogicMgr::Get()->m_userLogic; }

    Shared<NewAdShop> m_shop;
};

TEST_F(NewAdShopVideos, TheDiamondsGrowWithEachVideoUpToTheirCap) {
    for (const auto& [grown, diamonds] : {std::pair{0, 10}, {1, 15}, {2, 20}, {3, 20}, {INT32_MAX, 20}}) {
        m_shop->ac = grown;
        EXPECT_EQ(Ads().GetNewAdShopDiamond(), diamonds) << grown;
    }
}

TEST_F(NewAdShopVideos, EachVideoCoolsDownAndTheDaysLimitEndsAtMidnightUtc) {
    EXPECT_LT(Ads().UpdateNewAdShopDiamond(), 1);
    for (int watched = 0; watched < 5; ++watched) {
        EXPECT_TRUE(Ads().IsShowAdShopDiamond()) << watched;
        Ads().UpdateNewAdShopDiamondTime(0);
        EXPECT_EQ(Ads().UpdateNewAdShopDiamond(), 300);
    }
    // The sixth of the day is not offered, until the UTC day turns.
    EXPECT_FALSE(Ads().IsShowAdShopDiamond());
    At(DateTime(2026, 6, 2, 0, 0, 5));
    EXPECT_TRUE(Ads().IsShowAdShopDiamond());
    EXPECT_EQ(Ads().GetWatchDiamondCount(), 0);

    // A limit list too short to hold the diamonds' entry limits nothing.
    m_shop->co = {0, 0};
    m_shop->wdc = 99;
    EXPECT_TRUE(Ads().IsShowAdShopDiamond());
}

// The service counts a video toward the UTC day of its own time of it: one paid at 23:59:54 whose answer comes after
// midnight leaves the new day's five whole, and cools down from when it was paid.
TEST_F(NewAdShopVideos, AVideoAnsweredAfterMidnightCountsTowardTheDayItWasPaid) {
    for (int watched = 0; watched < 4; ++watched) Ads().UpdateNewAdShopDiamondTime(0);
    const int paid = int(DateTime(2026, 6, 1, 23, 59, 54).Milliseconds() / 1000);
    At(DateTime(2026, 6, 2, 0, 0, 3));
    Ads().UpdateNewAdShopDiamondTime(paid);
    EXPECT_EQ(Ads().GetWatchDiamondCount(), 0);
    EXPECT_EQ(m_shop->wdc, 5);
    EXPECT_EQ(Ads().UpdateNewAdShopDiamond(), 300 - 9);
}

TEST_F(NewAdShopVideos, WithoutARuleThereIsNothingToEarnAndNoCoolDown) {
    User().m_UserLayer = "N0";
    EXPECT_EQ(Ads().GetNewAdShopDiamond(), 0);
    EXPECT_EQ(Ads().UpdateNewAdShopDiamond(), -1);
    EXPECT_EQ(Ads().UpdateNewAdShopTicket(), 0);
}

} // namespace
} // namespace Zandrel
