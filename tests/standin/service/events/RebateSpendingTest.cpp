#include <gmock/gmock.h>

#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using RebateSpending = LocalServiceTest;

// Whatever the player buys with R coins counts toward the rebate's R-coin ladder, once a purchase, and a refused
// purchase counts nothing: the client counts the same spends, so its ladder and the service's stay one.
TEST_F(RebateSpending, EveryRCoinPurchaseCountsOnceAndARefusedOneNothing) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control(
        Format("set activities.customActivities=[{{'actiId':90,'actiType':9,'showTime':{0},'startTime':{0},"
               "'endTime':{1},'hideTime':{1},'param':'3/1000/1,5'}},{{'actiId':130,'actiType':13,"
               "'showTime':{0},'startTime':{0},'endTime':{1},'hideTime':{1}}}]",
               now - 3600, now + 86400));
    Control("set user.rMoney=1000");
    struct Case {
        const char* what;
        int id;
        const char* fields;
        int spent; ///< the R coins taken, 0 when refused
    };
    const Case cases[] = {
        {"a shop item", 242, "'itemId':4,'exchangeCount':1,'price':20", 20},
        {"clothes", 546, "'wardrobeList':[100061],'diamond':0,'rMoney':20,'useProp':false,'propNum':0", 20},
        {"a head", 533, "'headNum':606,'cost':'3,400'", 400},
        {"a lucky-wheel spin", 282, "'type':1,'count':1,'price':10", 10},
        {"the same head again", 533, "'headNum':606,'cost':'3,400'", 0},
        {"more than the player holds", 282, "'type':1,'count':1,'price':10", 0},
    };
    int total = 0;
    for (const Case& c : cases) {
        if (c.spent == 0 && c.id == 282) Control("set user.rMoney=9");
        Check(c.id, c.fields, c.spent > 0 ? "" : "code=98");
        total += c.spent;
        const Json rebate = Check(278, "");
        EXPECT_THAT(rebate["progress"].AsString(), testing::HasSubstr(Format("\"3\":{}", total))) << c.what;
    }
}

} // namespace
} // namespace Zandrel::Service
