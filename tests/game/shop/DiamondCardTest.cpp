/*
 * Checks the card's state and the user's diamond VIP flag against the card's end and the last
 * claim. The cases hold offsets, which the loop turns into absolute times around the current
 * second and the player's midnight and stores in the shared user.
 */
#include <gtest/gtest.h>

#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using DiamondCard = GameTest;

// Days turn at the player's country's midnight; a card that ends this very second still runs.
TEST_F(DiamondCard, TheStateFollowsTheEndAndTheLastClaimAtTheCountrysMidnight) {
    constexpr int Day = UtilTime::DAY_SECOND;
    struct Case {
        int endFromNow;
        int offsetHours;
        int lastClaimFromMidnight; ///< from the player's last midnight
        DiamondCardState state;
    };
    // A claim at midnight itself counts for the new day, one a second earlier for the day before.
    // With an offset of 9 the day turns at 15:00 UTC, with -5 at 05:00 UTC.
    for (const Case& c : List<Case>{{-1, 0, 0, DiamondCardState::NotBuy},
                                    {0, 0, 0, DiamondCardState::AlreadyGetReward},
                                    {Day, 0, -1, DiamondCardState::NotGetReward},
                                    {Day, 0, 0, DiamondCardState::AlreadyGetReward},
                                    {Day, 9, -1, DiamondCardState::NotGetReward},
                                    {Day, -5, 0, DiamondCardState::AlreadyGetReward}}) {
        DataCenterUser& user = User();
        const int now = UtilTime::GetServerTime();
        user.m_TimeZoneOffset = c.offsetHours;
        user.m_iMonthDiamondCardOver = now + c.endFromNow;
        user.m_iDiamondCardLastRewardTime =
            UtilTime::GetDayZeroHourSecond(now, c.offsetHours) + c.lastClaimFromMidnight;
        EXPECT_EQ(DiamondCardLogic::GetDiamondCardState(), c.state)
            << c.endFromNow << " " << c.offsetHours << " " << c.lastClaimFromMidnight;
        // The flag is stricter than the state: when the end is exactly now, the card still runs
        // but the flag is already false.
        EXPECT_EQ(user.isDiamondVip(), c.endFromNow > 0);
    }
}

} // namespace
} // namespace Zandrel
