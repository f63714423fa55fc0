#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/life/LifeGiftData.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class LifeGift : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        SetTable("life_gift_config", {"id\tboxId\tnumberOfBuy\tlimitHour", "1\t1,2,3\t2,1,1\t48"});
        SetTable("life_gift_box_config", {"id\tbaseAward\tfloatPropType\tpayId\tgiveaway", "1\t1,500|2,5\t2\t631\t1,50",
                                          "2\t1,150\t3\t632\t2,6", "3\t1,320\t3\t633\t"});
    }
    LifeGiftLogic& Logic() { return *LogicMgr::Get()->m_LifeGiftLogic; }
    List<int> Boxes() {
        List<int> ids;
        for (const auto& box : Logic().Boxes()) ids.push_back(box->mId);
        return ids;
    }
};

TEST_F(LifeGift, ABoxsAwardMergesItsBaseGiveAwayAndFloatPropInOrder) {
    Logic().ParseInfo(R"({"id":1,"ut":10,"buy":{"2":1},"f":{"1":3,"9":4,"2":7}})");
    EXPECT_EQ(Boxes(), (List<int>{1, 2}));
    EXPECT_EQ(Logic().GetAllAward(631), "1,550|2,8");
    EXPECT_EQ(Logic().GetAllAward(632), "1,150|2,6|3,7");
    EXPECT_EQ(Logic().GetAllAward(999), "");
    const auto bought = Logic().GetDataLifeGiftBoxByPayId(632);
    EXPECT_EQ(bought->mMaxPurchased, 1);
    EXPECT_FALSE(bought->CanPurchase());
}

// The same update time changes nothing; an id of 0 keeps the gift; only an empty text clears it. A shorter push
// leaves none of the last one's boxes on sale.
TEST_F(LifeGift, PushesApplyOnlyWithANewTimeAndDropTheBoxesTheyNoLongerHold) {
    Logic().ParseInfo(R"({"id":1,"ut":10,"f":{"1":3,"2":7,"3":9}})");
    Logic().ParseInfo(R"({"id":1,"ut":10,"f":{"1":3}})");
    EXPECT_EQ(Boxes(), (List<int>{1, 2, 3}));
    Logic().ParseInfo(R"({"id":0,"ut":11})");
    EXPECT_EQ(Logic().PushId(), 1);
    Logic().ParseInfo(R"({"id":1,"ut":12,"f":{"3":9}})");
    EXPECT_EQ(Boxes(), (List<int>{3}));
    EXPECT_FALSE(Logic().GetDataLifeGiftBoxByPayId(631));
    Logic().ParseInfo("");
    EXPECT_EQ(Logic().PushId(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LifeGift, TheEntryEndsWithItsCycleOrItsEndTime) {
    const int now = UtilTime::GetServerTime();
    Logic().ParseInfo(R"({"id":1,"ut":10,"f":{"1":3}})");
    User().m_iLifeGiftCycleEnable = 1;
    User().m_iLifeGiftCycleDays = 7;
    User().m_iLifeGiftStartTime = now - 47 * UtilTime::HOUR_SECOND;
    EXPECT_TRUE(Logic().IsEnable());
    EXPECT_FALSE(Logic().CheckRefresh());
    User().m_iLifeGiftStartTime = now - 7 * UtilTime::DAY_SECOND;
    EXPECT_FALSE(Logic().IsEnable());
    EXPECT_TRUE(Logic().CheckRefresh());
    User().m_iLifeGiftCycleEnable = 0;
    User().m_iLifeGiftEndTime = now + 5;
    EXPECT_TRUE(Logic().IsEnable());
    EXPECT_FALSE(Logic().CheckRefresh());
}

} // namespace
} // namespace Zandrel
