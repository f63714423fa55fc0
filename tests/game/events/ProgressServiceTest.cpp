#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int Hour = UtilTime::HOUR_SECOND;
/// 1 June 2027, 00:00 UTC; the player is five hours behind, so their 1 June begins at 05:00 UTC.
constexpr int JuneFirst = 1'811'808'000;
constexpr int LocalJuneFirst = JuneFirst + 5 * Hour;

/// The battle pass's and the monthly calendar's claims, decided and charged by the service.
class ProgressService : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Control(Format("clock {}", LocalJuneFirst + 9 * Day + 10 * Hour)); // 10 June, 10:00 for the player
        HttpMsgReq::SendLoginReq("progress-guest", "progress-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Sent("6 code=0");
        Control("set user.regCountry=US user.layerTag=A1 user.diamond=100 user.MonthCardOver=0");
    }
    void Sent(const std::string& expectation) {
        Control("expect sent " + expectation);
        RunFrames(3);
        Control("forget");
        TakeErrors();
    }
};

TEST_F(ProgressService, PassRewardsAreGrantedOnceForReachedLevels) {
    Control("set user.bpExp=250 user.bpBuyAdvanced=0 user.bpBaseReward=[] user.bpAdvancedReward=[]");
    struct Case {
        int type;
        int level;
        bool accepted;
    };
    for (const auto& [type, level, accepted] : {Case{1, 4, false}, Case{1, 0, false}, Case{2, 1, false},
                                                Case{1, 3, true}, Case{1, 3, false}, Case{3, 1, false}}) {
        HttpMsgReq::SendBpGetRewardReq(type, level);
        Sent(accepted ? "246 code=0" : "246 code!=0");
    }
    Control("expect user.bpBaseReward.2=1 user.bpBaseReward.0=0 user.diamond=100");
    // Bought experience is three a diamond, and charged.
    HttpMsgReq::SendBpUpgradeLevelReq(50, 20);
    Sent("247 code!=0");
    HttpMsgReq::SendBpUpgradeLevelReq(60, 20);
    Sent("247 code=0");
    Control("expect user.bpExp=310 user.diamond=80");
    Control("set user.diamond=5");
    HttpMsgReq::SendBpUpgradeLevelReq(30, 10);
    Sent("247 code!=0");
    Control("expect user.bpExp=310 user.diamond=5");
    // All that is left, then nothing.
    Control("set user.bpBuyAdvanced=1");
    HttpMsgReq::SendBpGetAllRewardReq();
    Sent("248 code=0 reply.baseList=[1,2,4] reply.advancedList=[1,2,3,4]");
    HttpMsgReq::SendBpGetAllRewardReq();
    Sent("248 code!=0");
}

TEST_F(ProgressService, ANewUtcMonthStartsANewSeason) {
    Control("set user.bpExp=250 user.bpBuyAdvanced=1 user.bpBaseReward=[1,1] user.bpWeekExp=40");
    HttpMsgReq::SendBpGetRewardReq(1, 3);
    Sent("246 code=0");
    Control(Format("clock {}", JuneFirst + 30 * Day));
    HttpMsgReq::SendBpGetRewardReq(1, 1);
    Sent("246 code=0");
    Control("expect user.bpExp=0 user.bpBuyAdvanced=0 user.bpWeekExp=0 user.bpBaseReward.0=1 user.bpBaseReward.1=0");
}

TEST_F(ProgressService, TheMonthlyCalendarSignsOneCellAPlayersDay) {
    Control(
        "set user.monthlyAccum={'m':202706,'lst':0,'ad':6,'sd':0,'vsd':0,'adr':[],'gid':1,'vr':0} "
        "user.monthlyAccumConfig={'normalSupplyParam1':10,'normalSupplyParam2':20,'vipSupplyParam1':5,"
        "'vipSupplyParam2':0,'vipFreeCount':1,'monthlySigninVipList':[{'date':'2027/6/8','reward':'1,50'}],"
        "'monthlySigninLimitList':[{'date':'2027/6/8','reward':'1,9'}]}");
    struct Case {
        int group;
        int date;
        bool accepted;
    };
    for (const auto& [group, date, accepted] :
         {Case{2, 7, false}, Case{1, 8, false}, Case{1, 7, true}, Case{1, 8, false}}) {
        HttpMsgReq::SendMonthlyAccumSignin(group, date);
        Sent(accepted ? "592 code=0" : "592 code!=0");
    }
    Control("expect user.monthlyAccum.ad=7 user.diamond=106");
    // A make-up at its price, which takes the dated reward of day 8, then a VIP's free one.
    HttpMsgReq::SendMonthlyAccumSupply(1, 8, 1, 20);
    Sent("593 code!=0");
    HttpMsgReq::SendMonthlyAccumSupply(1, 8, 1, 30);
    Sent("593 code=0");
    Control("expect user.monthlyAccum.ad=8 user.monthlyAccum.sd=1 user.diamond=85");
    HttpMsgReq::SendMonthlyAccumSupply(1, 9, 2, 0);
    Sent("593 code!=0");
    Control(Format("set user.MonthCardOver={}", JuneFirst + 60 * Day));
    HttpMsgReq::SendMonthlyAccumVipReward(8);
    Sent("595 code=0");
    HttpMsgReq::SendMonthlyAccumVipReward(8);
    Sent("595 code!=0");
    HttpMsgReq::SendMonthlyAccumSupply(1, 9, 2, 0);
    Sent("593 code=0");
    HttpMsgReq::SendMonthlyAccumSupply(1, 10, 2, 0);
    Sent("593 code!=0");
    Control("expect user.monthlyAccum.ad=9 user.monthlyAccum.vsd=1 user.monthlyAccum.vr=1");
    // At the player's new month the record starts again and its first day opens.
    Control(Format("clock {}", LocalJuneFirst + 30 * Day + 60));
    HttpMsgReq::SendMonthlyAccumSignin(1, 1);
    Sent("592 code=0");
    Control("expect user.monthlyAccum.m=202707 user.monthlyAccum.ad=1 user.monthlyAccum.vr=0");
}

// A make-up is offered only once today's cell is signed. One sent before the player's midnight and answered after it
// is refused and charges nothing, so that the new day's cell is signed free rather than taken by the make-up.
TEST_F(ProgressService, AMakeUpAnsweredPastThePlayersMidnightLeavesTheNewDayOpen) {
    Control(
        Format("set user.monthlyAccum={{'m':202706,'lst':{},'ad':7,'sd':0,'vsd':0,'adr':[],'gid':1,'vr':0}} "
               "user.monthlyAccumConfig={{'normalSupplyParam1':10,'normalSupplyParam2':20}}",
               int64_t{LocalJuneFirst + 9 * Day + 9 * Hour} * 1000));
    Control(Format("clock {}", LocalJuneFirst + 10 * Day + 1));
    HttpMsgReq::SendMonthlyAccumSupply(1, 8, 1, 30);
    Sent("593 code!=0");
    Control("expect user.diamond=100 user.monthlyAccum.ad=7 user.monthlyAccum.sd=0");
    HttpMsgReq::SendMonthlyAccumSignin(1, 8);
    Sent("592 code=0");
    HttpMsgReq::SendMonthlyAccumSupply(1, 9, 1, 30);
    Sent("593 code=0");
    // Day 8 pays a ticket and day 9 a diamond; the make-up costs 30.
    Control("expect user.diamond=71 user.monthlyAccum.ad=9 user.monthlyAccum.sd=1");
}

} // namespace
} // namespace Zandrel
