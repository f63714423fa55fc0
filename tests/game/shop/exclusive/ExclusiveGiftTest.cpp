#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class ExclusiveGift : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        User().m_iEnableExclusiveGift = 1;
    }
    ExclusiveGiftLogic& Logic() { return *LogicMgr::Get()->m_ExclusiveGiftLogic; }
    /// Moves the service's clock so that it reads this UTC time of today.
    static int SetClock(int secondsIntoDay) {
        const int midnight = UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), 0);
        UtilTime::serverTimeOffset += int64_t{midnight + secondsIntoDay - UtilTime::GetServerTime()} * 1000;
        return midnight;
    }
    bool Parse(int gid, int ut) { return Logic().ParseInfo(Concat(R"({"gid":)", gid, R"(,"ut":)", ut, "}")); }
};

TEST_F(ExclusiveGift, TheResetIsTheNextOneByUtcAndMidnightIsNeverTheCurrentOne) {
    struct Case {
        std::string_view resetTime;
        int now, reset;
    };
    constexpr int Day = UtilTime::DAY_SECOND;
    for (const Case& c : List<Case>{{"0:0:0", 5, Day},
                                    {"", 5, Day},
                                    {"23:59:59", Day - 2, Day - 1},
                                    {"12:30", 12 * 3600, 12 * 3600 + 30 * 60},
                                    {"12:30", 13 * 3600, Day + 12 * 3600 + 30 * 60}}) {
        const int midnight = SetClock(c.now);
        User().m_sExclusiveResetTime = std::string(c.resetTime);
        Logic().InitResetTime();
        EXPECT_EQ(Logic().GetResetTime() - midnight, c.reset) << c.resetTime << " at " << c.now;
        EXPECT_GE(Logic().GetDelayTime(), 1);
        EXPECT_LE(Logic().GetDelayTime(), 59);
    }
}

// A gift at a login that is not the day's first leaves the floating button's red point as it was; one during play
// always raises it. The same update time changes nothing.
TEST_F(ExclusiveGift, AGiftRaisesTheRedPointDuringPlayOrAtTheDaysFirstLoginOnly) {
    User().m_iDayFirstLogin = 0;
    ISavedPrefs::SetInt(ISavedPrefs::ExclusiveGiftDayFirstShow, 0, true);
    EXPECT_TRUE(Parse(1, 100));
    EXPECT_FALSE(Logic().IsShowRedPoint());
    EXPECT_FALSE(Parse(2, 100));
    EXPECT_EQ(Logic().GetGiftId(), 1);
    EXPECT_TRUE(Parse(2, 200));
    EXPECT_TRUE(Logic().IsShowRedPoint());
    EXPECT_FALSE(Logic().ParseInfo(""));
    EXPECT_FALSE(Logic().IsEnable());
}

// A purchase whose sheet stayed open across the reset leaves the next day's gift in place.
TEST_F(ExclusiveGift, APurchaseTakesOnlyTheGiftItWasMadeFor) {
    Parse(1, 100);
    Logic().OverGift();
    Parse(2, 200);
    Logic().OnGiftBought(1);
    EXPECT_EQ(Logic().GetGiftId(), 2);
    Logic().OnGiftBought(2);
    EXPECT_EQ(Logic().GetGiftId(), 0);
}

} // namespace
} // namespace Zandrel
