#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr std::string_view Head = "id\tgiftId\tsubId\tcountries\tlayers\tlifeDay\tmaxLifeDay\treward\tpayId\tpropIcon";

/// A player of the United States in layer A1, on the first day of the account.
class GeneralGifts : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_RegCountry = "US";
        User().m_UserLayer = "A1";
        // Gift 5 for A1 in the United States; gift 6 for B1 in the common and the operate table; gift 7 for
        // "default" only, which a country with rows of its own never sees.
        SetTable("general_gift_common",
                 {Head, "1\t5\t1\tUS\tA1\t1\t0\t1,10\t641\ta", "2\t6\t1\tUS\tB1\t1\t0\t1,20\t641\tb",
                  "3\t7\t1\tdefault\tA1\t1\t0\t1,30\t641\tc"});
        SetTable("general_gift_cyclic", {Concat(Head, "\tstartTime\tvalidDuration\tcycle\tlimitTimes")});
        SetTable("general_gift_once",
                 {Concat(Head, "\tvalidDuration\tlimitTimes"), "1\t8\t1\tUS\tA1,B1\t1\t0\t1,5\t643\td\t0\t1",
                  "2\t9\t1\tUS\tA1\t1\t0\t1,5\t643\td\t0\t3"});
        SetTable("general_gift_operate",
                 {Concat(Head, "\tvalidTime\tlimitTimes"),
                  "1\t6\t2\tUS\tB1\t1\t0\t1,99\t644\te\t2020-01-01 00:00:00|2099-01-01 00:00:00\t2"});
    }
    GeneralGiftLogic& Logic() { return *LogicMgr::Get()->m_GeneralGiftLogic; }
    List<int> Offered() {
        List<int> ids;
        for (const auto& gift : Logic().GetAvalaibleGeneralGifts()) ids.push_back(gift->giftId);
        return ids;
    }
};

TEST_F(GeneralGifts, TheServicesGiftsComeFirstAndKeepTheirIdsFromTheTables) {
    Logic().ParseGift(
        {GeneralGift{.giftId = 5, .subId = 1, .limitTimes = 4, .buyTimes = 1}, GeneralGift{.giftId = 42, .subId = 1}});
    EXPECT_EQ(Offered(), (List<int>{5, 8, 9}));
    const auto fixed = Logic().GetValidGeneralGift(5);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->limitTimes, 4);
    EXPECT_EQ(fixed->buyCount, 1);
    // Gift 7 is the "default" rows', which a player of a country with rows never sees.
    EXPECT_FALSE(Logic().GetDataGeneralGift(7));
}

// A layer change withdraws what no longer matches, for the rest of the run; a new layer's rows come in, the common
// table's before the operate table's.
TEST_F(GeneralGifts, ALayerChangeWithdrawsForTheRunAndTheFirstTableWins) {
    Logic().ParseGift({});
    User().m_UserLayer = "B1";
    Logic().HandleUserLayerChange();
    EXPECT_EQ(Offered(), (List<int>{8, 6}));
    EXPECT_EQ(Logic().GetValidGeneralGift(6)->reward, "1,20");
    User().m_UserLayer = "A1";
    Logic().HandleUserLayerChange();
    EXPECT_EQ(Offered(), (List<int>{8}));
    Logic().ParseGift({});
    EXPECT_EQ(Offered(), (List<int>{5, 8, 9}));
}

TEST_F(GeneralGifts, ABoughtGiftWithALimitAboveOneBecomesFixedAndOneOfLimitOneEnds) {
    Logic().ParseGift({});
    Logic().BuyGeneralGiftCallBack(9, 1);
    Logic().BuyGeneralGiftCallBack(8, 1);
    User().m_UserLayer = "B1";
    Logic().HandleUserLayerChange();
    // Gift 9 kept its count although B1 has no row of it; gift 8 is sold out.
    ASSERT_TRUE(Logic().GetValidGeneralGift(9));
    EXPECT_EQ(Logic().GetValidGeneralGift(9)->buyCount, 1);
    EXPECT_FALSE(Logic().GetValidGeneralGift(8));
    Logic().BuyGeneralGiftCallBack(404, 1);
}

TEST_F(GeneralGifts, AGiftIsValidInTheSecondOfItsEndAndItsIconsFallBackToTheFirstRow) {
    const int now = UtilTime::GetServerTime();
    struct Case {
        int start, end, expire;
        bool valid;
    };
    for (const Case& c : List<Case>{{0, now, 0, true},
                                    {0, now - 1, 0, false},
                                    {now + 1, 0, 0, false},
                                    {0, 0, now, true},
                                    {0, 0, now - 1, false}}) {
        const DataGeneralGift gift{.expireTime = c.expire, .startTime = c.start, .endTime = c.end};
        EXPECT_EQ(gift.IsValid(), c.valid) << c.start - now << " " << c.end - now << " " << c.expire - now;
    }
    const DataGeneralGift icons{.propIcon = {{"a", "b"}}};
    EXPECT_EQ(icons.GetPropIcon(1), (List<std::string>{"a", "b"}));
    EXPECT_TRUE(DataGeneralGift{}.GetPropIcon(0).empty());
}

// A cyclic gift of 48 hours is on offer 47 hours into its cycle, with its end at the cycle's start and 48 hours.
TEST_F(GeneralGifts, ACyclicGiftIsOfferedOnlyInTheFirstHoursOfItsCycle) {
    const int now = UtilTime::GetServerTime();
    for (const int hoursIn : {47, 50}) {
        const int start = now - hoursIn * UtilTime::HOUR_SECOND;
        const std::string date = UtilTime::ConvertToUtcDateTime(start).ToString("yyyy-MM-dd HH:mm:ss");
        SetTable("general_gift_cyclic", {Concat(Head, "\tstartTime\tvalidDuration\tcycle\tlimitTimes"),
                                         Concat("1\t10\t1\tUS\tA1\t1\t0\t1,5\t642\tf\t", date, "\t48\t7\t1")});
        Logic().ParseGift({});
        const auto gift = Logic().GetValidGeneralGift(10);
        EXPECT_EQ(bool(gift), hoursIn == 47) << hoursIn;
        if (gift) {
            EXPECT_EQ(gift->expireTime, start + 48 * UtilTime::HOUR_SECOND);
        }
    }
}

} // namespace
} // namespace Zandrel
