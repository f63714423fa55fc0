#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// Book 7 (four chapters) is sold whole at 0.8 of its chapters' prices 10, 10, 12 (and 12 for the fourth): 35.
class WholeBookBuyOut : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("set activities.customActivities=[{'actiId':501,'actiType':22,'startTime':0,'endTime':2000000000}]");
        Control("set user.activityBuyouList=[{'bookId':7,'buyoutPrice':'10,10,12#1,80'}]");
    }
};

TEST_F(WholeBookBuyOut, TheStoryIsSoldWholeOnceAtTheServicesPriceAndItsChaptersNeedNoTicket) {
    Check(301, "'bookId':7,'price':30", "code=98");
    Check(301, "'bookId':7,'price':35");
    Expect("user.diamond=65 user.books.7.buyout.b=[7] user.books.7.buyout.u.7=[1,2,3,4]");
    Check(301, "'bookId':7,'price':35", "code=103");
    Expect("user.diamond=65");
    Open(1);
    Open(2);
    Expect("user.ticket=2");
}

TEST_F(WholeBookBuyOut, NothingIsSoldWholeOutsideTheActivityOrTheList) {
    Control("set user.activityBuyouList=[{'bookId':7,'buyoutPrice':'10,10,12'}]");
    Check(301, "'bookId':7,'price':35", "code=103");
    Control("set user.activityBuyouList=[{'bookId':7,'buyoutPrice':'10,10,12#1,80'}] activities.customActivities=[]");
    Check(301, "'bookId':7,'price':35", "code=103");
    Control(
        "set user.diamond=20 "
        "activities.customActivities=[{'actiId':501,'actiType':22,'startTime':0,'endTime':2000000000}]");
    Check(301, "'bookId':7,'price':35", "code=98");
    Expect("user.diamond=20");
}

} // namespace
} // namespace Zandrel::Service
