/*
 * Checks when the pass with id 346 can be bought again. Each case writes a reset type and a last
 * purchase time into the shared user, and the logic's answer must follow from both.
 */
#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using DayPasses = GameTest;

// The golden pass is sold again from the next UTC midnight, or from the next Monday, as the reset type says.
TEST_F(DayPasses, TheGoldenPassIsSoldAgainFromTheNextUtcMidnightOrMonday) {
    const UIDayPassLogic& logic = *LogicMgr::Get()->m_DaypassLogic;
    const int midnight = UtilTime::GetDayZeroHourSecond(), monday = UtilTime::GetFirstDayOfWeek();
    struct Case {
        int resetType, lastBuy;
        bool buyable;
    };
    // A purchase before the period's start allows a new one, a purchase inside it does not: under
    // type 1, midnight - 3600 passes and midnight + 1 fails. Types 0 and 3 refuse even with a last
    // purchase time of 0.
    for (const Case& c : List<Case>{{1, 0, true},
                                    {1, midnight - 3600, true},
                                    {1, midnight + 1, false},
                                    {2, monday - 1, true},
                                    {2, monday + 1, false},
                                    {0, 0, false},
                                    {3, 0, false}}) {
        DataCenterUser& user = User();
        user.m_iUniversalResetType = c.resetType;
        user.m_dicInfullTime.Set("346", c.lastBuy);
        EXPECT_EQ(logic.IsUDayPassBuyable(346), c.buyable) << c.resetType << " " << c.lastBuy;
    }
    // The loop leaves the type at 3, so the daily reset is set again first.
    User().m_iUniversalResetType = 1;
    EXPECT_EQ(logic.GetUniversalDayPassBuyableTime(), midnight + UtilTime::DAY_SECOND);
}

} // namespace
} // namespace Zandrel
