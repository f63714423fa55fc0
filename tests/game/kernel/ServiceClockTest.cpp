#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using ServiceClock = ServiceTest;

// Countdown texts have no screen yet, so the clock is checked where they are made.
TEST_F(ServiceClock, CountdownsGoByTheServiceWhenItRunsDaysAheadOfTheDevice) {
    constexpr int Day = UtilTime::DAY_SECOND;
    Control("clock +3d");
    HttpMsgReq::SendGetInitReq();
    ASSERT_TRUE(RunUntil([] { return UtilTime::GetServerTime() - UtilTime::GetLocalTime() > 3 * Day - 60; }));
    const int now = UtilTime::GetServerTime();
    EXPECT_EQ(UtilTime::GetCountDownTime(now + Day + 1), "1 Day");
    EXPECT_EQ(UtilTime::GetCountDownTime(now - 2 * 3600), "2 h ago");
    TakeErrors();
}

} // namespace
} // namespace Zandrel
