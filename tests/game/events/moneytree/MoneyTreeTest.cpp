/*
 * Tests the money tree's rules on both sides. The client test sets a price and a balance and asks
 * whether the red dot shows. The service tests send the two requests in turn: a prizes request
 * (197) pays the price and fixes the draw, and an award request (198) collects it. The balance is
 * checked along the way, so a refused request that still took or gave diamonds would be noticed.
 */
#include "game/activities/ECustomActivity.h"
#include "game/events/EventServiceFixture.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/EventData.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;

using MoneyTreeDot = GameTest;

TEST_F(MoneyTreeDot, ShowsWhileADrawIsOfferedAndAffordable) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    MoneyTreeLogic& tree = *LogicMgr::Get()->m_MoneyTreeLogic;
    const int now = UtilTime::GetServerTime();
    tree.activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 6,
                                                                      .actiType = 6,
                                                                      .showTime = now - Day,
                                                                      .startTime = now - Day,
                                                                      .endTime = now + Day,
                                                                      .hideTime = now + Day});
    struct Case {
        int cost, diamonds;
        bool dot;
    };
    // A balance equal to the price is enough, and one diamond less is not. A price of -1 means
    // that no draw is left, so even 100000 diamonds bring no dot, while a price of 0 shows it with
    // an empty purse.
    const Case cases[] = {{50, 49, false}, {50, 50, true}, {-1, 100000, false}, {0, 0, true}};
    for (const Case& c : cases) {
        tree.m_DataMoneyTree = MakeShared<DataMoneyTree>(DataMoneyTree{.cost = c.cost});
        // AddDiamond takes a difference, so the current balance is subtracted to reach the wanted
        // one: going from 49 to 50 adds 1.
        User().AddDiamond(c.diamonds - User().GetDiamond(), false, false);
        EXPECT_EQ(tree.RefreshShowRedpoint(), c.dot) << c.cost << " " << c.diamonds;
    }
    // Without a state there is nothing to offer, and the check has to cope with the null.
    tree.m_DataMoneyTree = nullptr;
    EXPECT_FALSE(tree.RefreshShowRedpoint());
}

/// The money tree's ladder as the service keeps it.
class MoneyTreeService : public EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("tree-guest");
        // The ladder has a single level: price 50, at most 120 diamonds, and at most 30 more for a
        // VIP. One collected draw therefore uses it up.
        Run(60, 6, 1, "50,120,30");
        Control("set user.diamond=100 user.MonthCardOver=0");
    }
};

TEST_F(MoneyTreeService, RefusesADrawItCannotMakeAndTakesNothing) {
    HttpMsgReq::SendActivityMoneyTreeGetAward();
    Sent("198 code!=0"); // nothing drawn
    HttpMsgReq::SendActivityMoneyTreePrizes(40);
    Sent("197 code!=0"); // not its price
    Control("set user.diamond=49");
    HttpMsgReq::SendActivityMoneyTreePrizes(50);
    Sent("197 code!=0"); // too few diamonds
    Control("expect user.diamond=49");
    Control("set user.diamond=100 user.events.treeDraws=[500,500]");
    HttpMsgReq::SendActivityMoneyTreePrizes(50);
    // Never more than the level's most, nor its VIP most.
    Sent("197 code=0 reply.getDiamond=120 reply.vipGetDiamond=30");
    HttpMsgReq::SendActivityMoneyTreePrizes(50);
    Sent("197 code!=0"); // the last draw is not collected
    // Only the accepted draw was paid, 100 - 50 = 50; collecting its 120 then gives 170.
    Control("expect user.diamond=50");
    HttpMsgReq::SendActivityMoneyTreeGetAward();
    // Not a VIP: the draw without its VIP part; then no level is left.
    Sent("198 code=0 reply.addDiamond=120 reply.addVipDiamond=0 reply.costDiamond=-1");
    Control("expect user.diamond=170");
    // The sent price equals the -1 that marks the end of the ladder, and this match must not count
    // as a valid price.
    HttpMsgReq::SendActivityMoneyTreePrizes(-1);
    Sent("197 code!=0");
    HttpMsgReq::SendActivityMoneyTreeGetAward();
    Sent("198 code!=0");
    Control("expect user.diamond=170");
}

TEST_F(MoneyTreeService, AVipCollectsTheExtraPart) {
    // The month card runs past the present, which makes the player a VIP. The award of 80 already
    // contains the VIP part, 60 + 20, so the balance ends at 100 - 50 + 80 = 130.
    Control(Format("set user.MonthCardOver={} user.events.treeDraws=[60,20]", JuneFirst + 30 * Day));
    HttpMsgReq::SendActivityMoneyTreePrizes(50);
    Sent("197 code=0");
    HttpMsgReq::SendActivityMoneyTreeGetAward();
    Sent("198 code=0 reply.addDiamond=80 reply.addVipDiamond=20");
    Control("expect user.diamond=130");
}

} // namespace
} // namespace Zandrel
