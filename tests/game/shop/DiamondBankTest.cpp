/*
 * Checks when the bank counts as full and when its two red dots come up. The tests put a bank
 * record into the shared user, drive the logic through Init and AddProcess, and read the state
 * back. The capacities come from a one-row table set before each test: 100 first, then 150.
 */
#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class DiamondBank : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        SetTable("diamond_bank",
                 {"id\tbankId\tlastBank\tdiamondCount\tpayId\taddDiamondCount", "1\t1\t0\t100\t621\t150"});
    }
    // Replaces the user's whole record, so a reference from an earlier call must not be used after
    // this one.
    DataDiamondBank& Bank(int charge, int bankTime, int upDays = 3) {
        User().m_DataDiamondBank = MakeShared<DataDiamondBank>(
            DataDiamondBank{.m_iBankId = 1, .m_iCharge = charge, .m_iBankTime = bankTime, .m_iBankUpDay = upDays});
        return *User().m_DataDiamondBank;
    }
};

// A bank at exactly its first capacity stays full for its days, then takes more; one past it is not full.
TEST_F(DiamondBank, ABankAtItsCapacityIsFullForItsDaysThenTakesMore) {
    const DiamondBankLogic& logic = *LogicMgr::Get()->m_DiamondBankLogic;
    const int now = UtilTime::GetServerTime(), day = UtilTime::DAY_SECOND;
    struct Case {
        int charge, bankTime;
        bool full;
    };
    // A charge is full when it equals a capacity, so 101 is already on its way to 150. The full
    // days end to the second: a bank filled 3 * day - 1 seconds ago is still full, one filled 3 *
    // day ago is not. A time of 0 does not count as run out.
    for (const Case& c : List<Case>{{99, now, false},
                                    {100, now, true},
                                    {100, now - 3 * day + 1, true},
                                    {100, now - 3 * day, false},
                                    {101, now, false},
                                    {150, now, true},
                                    {100, 0, true}}) {
        Bank(c.charge, c.bankTime);
        EXPECT_EQ(logic.IsFull(), c.full) << c.charge << " " << now - c.bankTime;
    }
}

TEST_F(DiamondBank, ChargingNothingLeavesTheBankAsItWasAndFillingItRaisesTheRedDots) {
    DiamondBankLogic& logic = *LogicMgr::Get()->m_DiamondBankLogic;
    DataDiamondBank& bank = Bank(90, 1000);
    logic.Init();
    // Both dots are cleared after Init, so that the checks below see only what AddProcess raises.
    logic.SetActivityPoint(false);
    logic.SetBookPoint(false);
    logic.AddProcess(0);
    EXPECT_EQ(bank.m_iBankTime, 1000);
    logic.AddProcess(5);
    EXPECT_EQ(bank.m_iCharge, 95);
    EXPECT_FALSE(logic.ActivityPoint());
    // 90 + 5 + 5 reaches the capacity of 100. Had the time stayed at 1000, its three days would be
    // long over and the bank not full.
    logic.AddProcess(5);
    EXPECT_TRUE(logic.IsFull());
    EXPECT_TRUE(logic.ActivityPoint());
    EXPECT_TRUE(logic.BookPoint());
}

// A new, empty bank is announced once; one that holds diamonds is not announced again at login.
TEST_F(DiamondBank, ANewEmptyBankRaisesTheRedDotsOnce) {
    DiamondBankLogic& logic = *LogicMgr::Get()->m_DiamondBankLogic;
    Bank(0, 5000);
    logic.Init();
    EXPECT_TRUE(logic.ActivityPoint() && logic.BookPoint());
    logic.SetActivityPoint(false);
    logic.SetBookPoint(false);
    logic.Init();
    EXPECT_FALSE(logic.ActivityPoint() || logic.BookPoint());
    // The time differs from the announced bank's, so it is the 30 diamonds that keep the dots
    // down.
    Bank(30, 6000);
    logic.Init();
    EXPECT_FALSE(logic.ActivityPoint() || logic.BookPoint());
}

} // namespace
} // namespace Zandrel
