#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using SeasonPassIdentity = LocalServiceTest;

constexpr int JuneFirst = 1'811'808'000;
constexpr int JulyFirst = 1'814'400'000;

// The advanced pass is the season's: once the month has turned, June's pass no longer pays the rebate's extra for
// pass holders nor the puzzle set's extra exchanges, even for a player who signed in before midnight and played on.
TEST_F(SeasonPassIdentity, APassOfTheSeasonGoneHoldsNoIdentityAfterMidnight) {
    Control(
        Format("set activities.customActivities=[{{'actiId':90,'actiType':9,'showTime':{0},'startTime':{0},"
               "'endTime':{1},'hideTime':{1},'param':'1/20/2,1/2/1,10'}},{{'actiId':140,'actiType':14,"
               "'showTime':{0},'startTime':{0},'endTime':{1},'hideTime':{1}}}]",
               JuneFirst, JulyFirst + 9 * 86400));
    struct Case {
        const char* when;
        int now;
        bool holds;
    };
    for (const Case& c : {Case{"on June's last evening", JulyFirst - 3600, true},
                          Case{"after the month has turned", JulyFirst + 1800, false}}) {
        SCOPED_TRACE(c.when);
        Control(Format("clock {}", JulyFirst - 7200));
        Control("set user.bpBuyAdvanced=1 user.events.bpSeason=202706 user.userActivityList=[{'actiId':90}]");
        Control(R"(set user.userActivityList.0.extendInfo="{\"progress\":{\"1\":30}}")");
        Control(Format("clock {}", c.now));
        Check(279, "'type':1,'order':1", Concat("baseReward=2,1 extraReward=", c.holds ? "1,10" : ""));
        Check(292, "'exchangeId':2,'type':2", c.holds ? "" : "code=98");
        Expect(Format("user.bpBuyAdvanced={}", c.holds ? 1 : 0));
    }
}

} // namespace
} // namespace Zandrel::Service
