#include "engine/canvas/controls/Button.h"
#include "game/events/EventServiceFixture.h"
#include "game/events/wheel/UIActivityWheelWindow.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

/// The lucky wheel's spins and records as the service decides them.
class WheelService : public EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("wheel-guest");
        Run(130, 13, 3);
        Control("set user.diamond=100 user.rMoney=15");
    }
};

TEST_F(WheelService, RefusesWhatTheWheelDoesNotOfferAndTakesNothing) {
    struct Case {
        const char* why;
        int type, count, price;
        const char* before = "";
    };
    const Case cases[] = {
        {"an R-coin spin at another price", 1, 1, 5},
        {"an R-coin spin multiplied", 1, 2, 10},
        {"a rate above the most", 2, 6, 20},
        {"no rate", 2, 0, 20},
        {"a diamond spin at another price", 2, 1, 10},
        {"more diamonds than the player has", 2, 5, 20, "set user.diamond=99"},
        {"more R coins than the player has", 1, 1, 10, "set user.rMoney=9"},
        {"a free spin multiplied", 3, 10, 0},
        {"no such wheel", 4, 1, 0},
        {"the activity over", 2, 1, 20, "set activities.customActivities=[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Control("set user.diamond=100 user.rMoney=15");
        if (*c.before) Control(c.before);
        const std::string balances = Control("get user.diamond") + Control("get user.rMoney");
        HttpMsgReq::SendWheelPrizesReq(c.type, c.count, c.price);
        Sent("282 code!=0");
        EXPECT_EQ(Control("get user.diamond") + Control("get user.rMoney"), balances);
        Control("expect user.events.wheelLog.size=0");
        Run(130, 13, 3);
    }
}

TEST_F(WheelService, PaysTheRateTimesOneSpinAndChargesOnce) {
    Control("set user.events.wheelSlots=[4]");
    HttpMsgReq::SendWheelPrizesReq(2, 3, 20);
    // Cell 4 of the diamond wheel is five diamonds: the reply names one spin's, the wallet takes three.
    Sent("282 code=0 reply.num=4 reply.awardStr=1,5");
    Control("expect user.diamond=55 user.events.wheelLog.size=1 user.events.wheelLog.0.reward=1,15");
}

TEST_F(WheelService, OneFreeSpinAUtcDay) {
    HttpMsgReq::SendWheelPrizesReq(3, 1, 0);
    Sent("282 code=0");
    HttpMsgReq::SendWheelPrizesReq(3, 1, 0);
    Sent("282 code!=0");
    Control(Format("clock {}", JuneFirst + Day - 60));
    HttpMsgReq::SendWheelPrizesReq(3, 1, 0);
    Sent("282 code!=0");
    Control(Format("clock {}", JuneFirst + Day));
    HttpMsgReq::SendWheelPrizesReq(3, 1, 0);
    Sent("282 code=0");
    Control("expect user.events.wheelLog.size=2 user.userActivityList.0.extendInfo~freeTime");
}

TEST_F(WheelService, ListsTheLastDaysPrizesNewestFirstByPage) {
    // Some minutes either side of a day old, as the test's clock moves while it runs; the exact edge is the client's
    // test of `WheelFace::AddRecent`.
    constexpr int Margin = 600;
    const int now = JuneFirst + 10 * 3600;
    Control(
        Format("set user.events.wheelLog=[{{'reward':'1,1','time':{}}},{{'reward':'1,2','time':{}}},"
               "{{'reward':'1,3','time':{}}},{{'reward':'1,4','time':{}}}]",
               now - Day - Margin, now - Day + Margin, now - 60, now));
    HttpMsgReq::SendWheelGetRecordReq(1, 2);
    Sent("283 code=0 reply.recordList.size=2 reply.recordList.0.reward=1,4 reply.recordList.1.reward=1,3");
    HttpMsgReq::SendWheelGetRecordReq(2, 2);
    Sent("283 code=0 reply.recordList.size=1 reply.recordList.0.reward=1,2");
}

TEST_F(WheelService, AStalledSpinAskedAgainGoesOutOnceAndChargesOnce) {
    HttpMsgReq::SendUserInfoReq();
    ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
    EnterScene(EDomain::Lobby);
    Control("forget");
    const auto wheel = UI::Get()->ShowWindow<UIActivityWheelWindow>();
    RunFrames(3);
    ASSERT_EQ(wheel->SelectedWheel(), 2);
    Control("fault 282 stall");
    wheel->OnClickClaim();
    ASSERT_TRUE(RunUntil([] { return UI::Get()->IsWindowVisible<UIAlertWindow>(); }));
    // The time-out alert leaves the mask, and a second tap sends nothing.
    EXPECT_TRUE(wheel->IsSpinning());
    wheel->OnClickClaim();
    Control("fault clear");
    UI::Get()->FindWindow<UIAlertWindow>()->GetNode()->FindDescendant("btnConfirm")->Get<Button>()->onClick();
    RunSeconds(12);
    Control("expect user.diamond=80 user.events.wheelLog.size=1");
    // The retry goes out with the first head, and the service answers it as it answered that.
    Control("expect sent 282 count 2");
    Control("expect sent 282 replayed=true count 1");
    // The client takes the price once, as the answer comes.
    EXPECT_TRUE(RunUntil([] { return User().GetDiamond() == 80; }));
    RunSeconds(1);
    EXPECT_EQ(User().GetDiamond(), 80);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
