/*
 * Feeds DataAnniversarySignIn player records and a reward config as JSON text, with the server
 * clock set to 10:00 UTC, and checks when a check-in is possible and when a reward waits. Both
 * texts are read before the questions are asked, because the answers combine the player's days and
 * claims with the reward days and day limit of the config.
 */
#include "game/events/anniversary/DataAnniversarySignIn.h"
#include "game/kernel/util/UtilTime.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
// Subtracting the remainder gives the start of a UTC day: 1'800'000'000 leaves 28'800, so this is
// 1'799'971'200.
constexpr int Midnight = 1'800'000'000 - 1'800'000'000 % Day;
// The entries stand in the order 3, 1, 7, so the least day, 1, cannot come from simply taking the
// first.
constexpr auto Config = R"({"maxSignDay":7,"addAwardConfig":[{"taskId":3,"dayIndex":3,"awardStr":"1,5"},)"
                        R"({"taskId":1,"dayIndex":1,"awardStr":"2,1"},{"taskId":7,"dayIndex":7,"awardStr":"1,9",)"
                        R"("vipDouble":1}]})";

using AnniversarySignIn = GameTest;

TEST_F(AnniversarySignIn, OneCheckInAUtcDayUpToTheMostDaysAndRewardsAtTheirDays) {
    UtilTime::JuageServerTimeOffset(int64_t{Midnight + 10 * 3600} * 1000);
    struct Case {
        std::string user;
        bool checkable;
        bool reward;
    };
    // The first two cases differ by one second of lastSignTime: an open check-in alone makes
    // HasReward true. Later, three days reach the unclaimed task 3, and the unreadable "x" does
    // not hide the claim after it.
    for (const auto& [user, checkable, reward] : {
             Case{Format(R"({{"lastSignTime":{},"totalDays":2,"addAwardIds":"1"}})", Midnight - 1), true, true},
             Case{Format(R"({{"lastSignTime":{},"totalDays":2,"addAwardIds":"1"}})", Midnight), false, false},
             Case{Format(R"({{"lastSignTime":{},"totalDays":3,"addAwardIds":"1"}})", Midnight), false, true},
             Case{Format(R"({{"lastSignTime":{},"totalDays":3,"addAwardIds":"1,x,3"}})", Midnight), false, false},
             Case{Format(R"({{"lastSignTime":{},"totalDays":7,"addAwardIds":"1,3,7"}})", Midnight - Day), false, false},
             Case{Format(R"({{"lastSignTime":{},"totalDays":1}})", Midnight), false, true},
         }) {
        DataAnniversarySignIn data;
        data.InitUserData(user);
        data.InitExtendConfig(Config);
        EXPECT_EQ(data.IsCheckable(), checkable) << user;
        EXPECT_EQ(data.HasReward(), reward) << user;
    }
    DataAnniversarySignIn data;
    data.InitExtendConfig(Config);
    EXPECT_EQ(data.m_MaxCheckDay, 7);
    EXPECT_EQ(data.GetMinDays(), 1);
    EXPECT_EQ(data.GetMaxDays(), 7);
    ASSERT_EQ(data.m_totalReward.size(), 3u);
    EXPECT_EQ(data.m_totalReward[2].m_iDoubleVip, 1);
    // Texts that do not read leave the defaults.
    DataAnniversarySignIn damaged;
    damaged.InitUserData("{oops");
    damaged.InitExtendConfig("[1");
    EXPECT_EQ(damaged.m_MaxCheckDay, 10);
    EXPECT_TRUE(damaged.IsCheckable());
    EXPECT_EQ(damaged.GetMaxDays(), 0);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
