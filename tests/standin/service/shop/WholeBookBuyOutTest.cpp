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

/// Chapter 2 sells at 10 and chapter 4 at the list's last price, 12, each once, and opens without a ticket while the
/// activity runs; a price that is not the activity's, or an activity that is over, sells nothing.
TEST_F(WholeBookBuyOut, AChapterIsSoldOnceAtTheActivitysPriceAndThenNeedsNoTicket) {
    constexpr std::string_view Chapter = "'buyoutType':3,'buyoutPrice':{},'v':2";
    Open(1);
    Open(2, "code=98", Format(Chapter, 12));
    Expect("user.diamond=100 user.books.7.curChapterId=1");
    Open(2, "", Format(Chapter, 10));
    Expect("user.diamond=90 user.ticket=2 user.books.7.buyout.u.7=[2] user.books.7.buyout.a.id=501");
    Open(4, "", Format(Chapter, 12));
    Expect("user.diamond=78 user.books.7.buyout.u.7=[2,4]");
    // Back to a bought chapter: neither diamonds nor a ticket.
    Open(2);
    Open(2, "", Format(Chapter, 10));
    Expect("user.diamond=78 user.ticket=2");
    // Once the activity is over, a chapter bought by itself takes a ticket again, as the client counts it.
    Control("set activities.customActivities=[]");
    Open(3, "code=103", Format(Chapter, 10));
    Expect("user.diamond=78 user.ticket=2");
    Open(4);
    Expect("user.diamond=78 user.ticket=1");
}

} // namespace
} // namespace Zandrel::Service
