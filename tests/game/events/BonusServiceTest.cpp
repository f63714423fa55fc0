/*
 * Sends bonus claims and refreshes to the service and checks its replies and the stored user.
 * SetUp signs in at 07:00 UTC, two hours after the reset, and then writes a known list and 100
 * diamonds over the account. The tests drive the service's own clock through Control, so a day can
 * pass between two requests.
 */
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
constexpr int Hour = UtilTime::HOUR_SECOND;
constexpr int JuneFirst = 1'811'808'000;
/// The list of 1 June, from its reset at 05:00 UTC.
constexpr int Reset = JuneFirst + 5 * Hour;

/// The bonus tasks' claims and the day's new list, decided by the service.
class BonusService : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Control(Format("clock {}", Reset + 2 * Hour));
        HttpMsgReq::SendLoginReq("bonus-guest", "bonus-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Sent("6 code=0");
        Control(
            Format("set user.enabledHideTask=1 user.hideTaskResetTime=05:00:00 user.diamond=100 "
                   "user.MonthCardOver=0 "
                   "user.hideTask=\"{{\\\"ut\\\":{},\\\"l\\\":[1,4],\\\"p\\\":{{\\\"1\\\":3}},\\\"r\\\":[]}}\"",
                   Reset));
    }
    // Forgetting the log after each check keeps an earlier reply with the same number from meeting
    // the next expectation.
    void Sent(const std::string& expectation) {
        Control("expect sent " + expectation);
        RunFrames(3);
        Control("forget");
        TakeErrors();
    }
    // Source 0 asks for the normal part and 1 for the VIP part; a refusal is any code but zero.
    void Claim(int id, int source, bool accepted) {
        HttpMsgReq::SendGetBonusRewardReward(id, source);
        Sent(accepted ? "373 code=0" : "373 code!=0");
    }
};

TEST_F(BonusService, AFinishedTaskPaysItsPartsOnceAndTheVipPartOnlyToAVip) {
    Claim(4, 0, false); // not done
    Claim(1, 1, false); // the VIP part before the normal one, and not a VIP
    Claim(1, 0, true);
    Claim(1, 0, false);
    Control("expect user.diamond=103");
    // The normal part is now claimed, so what still refuses this is the missing month card.
    Claim(1, 1, false);
    // Ends 40 days after 1 June, well ahead of the service's clock, which makes the player a VIP.
    // The VIP part then adds 3 more, from 103 to 106.
    Control(Format("set user.MonthCardOver={}", JuneFirst + 40 * Day));
    Claim(1, 1, true);
    Claim(1, 1, false);
    Control("expect user.diamond=106 user.hideTask~v_1");
}

TEST_F(BonusService, SpendingCountsAndTheResetStartsANewList) {
    HttpMsgReq::SendBpUpgradeLevelReq(60, 20);
    // Spending 20 diamonds also completes task 4, which was refused as not done in the other test.
    Sent("247 code=0");
    Claim(4, 0, true);
    Control("expect user.diamond=85"); // 100 - 20 + 5
    HttpMsgReq::SendRefreshBonusRewards();
    Sent(Format("374 code=0 reply.task~{}", Reset));
    // Exactly the second of the next reset, which already belongs to the new list.
    Control(Format("clock {}", Reset + Day));
    HttpMsgReq::SendRefreshBonusRewards();
    Sent(Format("374 code=0 reply.task~{}", Reset + Day));
    Claim(1, 0, false); // yesterday's progress is gone
}

} // namespace
} // namespace Zandrel
