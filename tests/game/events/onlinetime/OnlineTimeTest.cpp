#include "engine/canvas/controls/Slider.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/events/EventServiceFixture.h"
#include "game/events/onlinetime/TimeManager.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimePanel.h"
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// The content's steps: 10, 30, 60, 90, 120 and 180 minutes; step 4 pays 10 diamonds.
constexpr int StepMinutes[] = {10, 30, 60, 90, 120, 180};

/// A player registered an hour ago, in a three-day online-time activity.
class OnlineTimeLogic : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        User().m_iUserID = 100;
        User().m_iRegDate = UtilTime::GetServerTime() - 3600;
        User().accumulateTimeConf = 72;
        User().enableAccumOnlineTime = 1;
        Logic().Init();
    }

    static UIAccumOnlineTimeLogic& Logic() { return *LogicMgr::Get()->m_AccumOnlineTimeLogic; }
    static List<int> Order() {
        List<int> ids;
        for (const AccumOnlimeTime& step : Logic().accumOnlineTimeList) ids.push_back(step.id);
        return ids;
    }
};

TEST_F(OnlineTimeLogic, SortsClaimableFirstThenRunningThenClaimed) {
    // Steps 1 and 2 claimed, 3 and 4 reached, 5 and 6 running.
    Logic().ParseOnlineTimeStr(R"({"accTime":5400,"reward":"1,2"})");
    Logic().ReSortAccumOnlineTimeList();
    EXPECT_EQ(Order(), (List<int>{3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(Logic().FindNextStep(), 5);
    EXPECT_EQ(Logic().GetRewardCount(), 2);
    EXPECT_EQ(Logic().GetClaimedCount(), 2);
    // All reached: the next step is the last one.
    Logic().ParseOnlineTimeStr(R"({"accTime":99999})");
    EXPECT_EQ(Logic().FindNextStep(), 6);
    EXPECT_TRUE(Logic().IsShowFloatingPanel());
}

TEST_F(OnlineTimeLogic, ReadsTheServiceStateAndSkipsWhatDoesNotRead) {
    struct Case {
        const char* json;
        int seconds;
        int claimed;
    };
    const Case cases[] = {
        {R"({"accTime":120,"reward":"1,,x,99,3"})", 120, 2}, // empty, not a number and unknown parts are skipped
        {R"({"accTime":300})", 300, 0},
        {"", 0, 0},
        {"not json", 77, 0}, // the seconds stay as they were
    };
    for (const Case& c : cases) {
        Logic().Init();
        User().onlineTime = 77;
        Logic().ParseOnlineTimeStr(c.json);
        EXPECT_EQ(User().onlineTime, c.seconds) << c.json;
        EXPECT_EQ(Logic().GetClaimedCount(), c.claimed) << c.json;
    }
}

TEST_F(OnlineTimeLogic, AStepIsReachedAtItsExactMinuteAndNothingOnceTheHoursAreOver) {
    const int first = StepMinutes[0] * 60;
    Logic().ParseOnlineTimeStr(Format(R"({{"accTime":{}}})", first - 1));
    EXPECT_EQ(Logic().GetOnlineTimeState(1), UIAccumOnlineTimeLogic::Running);
    TimeManager::Get()->ChangeOnlineTime(1);
    EXPECT_EQ(Logic().GetShowOnlineTime(), first);
    EXPECT_EQ(Logic().GetOnlineTimeState(1), UIAccumOnlineTimeLogic::Claimable);
    EXPECT_EQ(Logic().GetOnlineTimeState(42), UIAccumOnlineTimeLogic::Running); // no such step
    EXPECT_TRUE(Logic().IsShowRedPoint());
    User().m_iRegDate -= 72 * 3600;
    EXPECT_EQ(Logic().GetRewardCount(), 0);
    EXPECT_FALSE(Logic().IsShowFloatingPanel());
    EXPECT_FALSE(Logic().IsShow());
}

TEST_F(OnlineTimeLogic, CountsWholeSecondsOfGameTimeIntoTheSetting) {
    TimeManager& counter = *TimeManager::Get();
    counter.ResetOnLineTime();
    counter.time = 0;
    for (int i = 0; i < 49; ++i) counter.Count(0.02f);
    EXPECT_EQ(counter.onlineTime, 0);
    counter.Count(0.7f); // above a second: one is counted, the rest dropped
    EXPECT_EQ(counter.onlineTime, 1);
    EXPECT_EQ(counter.time, 0);
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::UserAccumOnlineTime, 0, true), 1);
    // Nothing counts while the activity is off or nobody is signed in.
    User().enableAccumOnlineTime = 0;
    counter.Count(1);
    User().enableAccumOnlineTime = 1;
    User().m_iUserID = 0;
    counter.Count(1);
    EXPECT_EQ(counter.onlineTime, 1);
    // A paused game runs no fixed steps.
    User().m_iUserID = 100;
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_EQ(counter.onlineTime, 1);
    Time::SetScale(1);
    RunSeconds(2.1f);
    EXPECT_EQ(counter.onlineTime, 3);
}

TEST_F(OnlineTimeLogic, TheClockCreditsEachCurrencyToItsOwnPurse) {
    Logic().ParseOnlineTimeStr(R"({"accTime":5399,"reward":"1,2,3"})");
    const auto floats = UI::Get()->ShowWindow<UIBookActivityFloatWindow>();
    Settle();
    const auto panel = floats->OnlineTimePanel();
    ASSERT_TRUE(panel);
    panel->SetPanel();
    ASSERT_EQ(panel->curStateId, 4);
    const int diamonds = User().GetDiamond(), coins = User().GetRMoney(), tickets = User().GetTicket();
    Logic().GetAccumOnlimeTime(4)->isClaimed = 1;
    panel->OnGetReward();
    EXPECT_EQ(User().GetDiamond(), diamonds + 10);
    EXPECT_EQ(User().GetRMoney(), coins);
    EXPECT_EQ(User().GetTicket(), tickets);
    // It moves on to the next step.
    EXPECT_EQ(panel->curStateId, 5);
    panel->AddReward("2,3|3,4");
    EXPECT_EQ(User().GetTicket(), tickets + 3);
    EXPECT_EQ(User().GetRMoney(), coins + 4);
}

// The clock's bar runs from the step before's minutes to its own: 10 minutes for the first step, 30 for the third
// (from 30 to 60 minutes).
TEST_F(OnlineTimeLogic, TheClocksBarSpansTheMinutesFromTheStepBefore) {
    const auto floats = UI::Get()->ShowWindow<UIBookActivityFloatWindow>();
    Settle();
    const auto panel = floats->OnlineTimePanel();
    ASSERT_TRUE(panel);
    struct Case {
        const char* state;
        int step;
        float most, value;
    } cases[] = {
        {R"({"accTime":100})", 1, 10 * 60, 100},
        {R"({"accTime":1900,"reward":"1,2"})", 3, 30 * 60, 100},
    };
    for (const Case& c : cases) {
        Logic().Init();
        Logic().ParseOnlineTimeStr(c.state);
        panel->SetPanel();
        RunFrames(1);
        EXPECT_EQ(panel->curStateId, c.step) << c.state;
        EXPECT_EQ(panel->onlineTimeSlider->MaxValue(), c.most) << c.state;
        EXPECT_EQ(panel->onlineTimeSlider->Value(), c.value) << c.state;
    }
}

// A reached step is claimed by the clock itself, but not while the list of steps is open: the list has its own button.
TEST_F(OnlineTimeLogic, TheClockClaimsAReachedStepOnlyWhileTheListIsClosed) {
    Logic().ParseOnlineTimeStr(R"({"accTime":599})");
    const auto floats = UI::Get()->ShowWindow<UIBookActivityFloatWindow>();
    Settle();
    const auto panel = floats->OnlineTimePanel();
    ASSERT_TRUE(panel);
    panel->SetPanel();
    ASSERT_EQ(panel->curStateId, 1);
    User().onlineTime = 600;
    const auto list = UI::Get()->GetWindow<UIAccumOnlineTimeWindow>();
    list->ShowWindow();
    RunFrames(3);
    EXPECT_FALSE(panel->autoGetRewarding);
    EXPECT_FALSE(panel->m_isShow);
    list->Hide();
    RunSeconds(2);
    EXPECT_TRUE(panel->autoGetRewarding);
    EXPECT_TRUE(panel->m_isShow);
}

/// The service's online-time rules.
class OnlineTimeService : public EventServiceFixture {
protected:
    /// The control that sets the player's state, {"accTime":…,"reward":…}.
    static std::string State(int seconds, std::string_view claimed = "") {
        return Format(R"(user.accumulateTimeTask="{{\"accTime\":{}{}}}")", seconds,
                      claimed.empty() ? std::string() : Format(R"(,\"reward\":\"{}\")", claimed));
    }

    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("online-guest");
        Control(
            Format("set user.regDate={} user.enableAccumulateTimeTask=1 user.accumulateTimeConf=72 "
                   "user.diamond=0 {}",
                   JuneFirst + 9 * 3600, State(595)));
        // As the user information does.
        LogicMgr::Get()->m_AccumOnlineTimeLogic->Init();
        User().onlineTime = 595;
    }
};

TEST_F(OnlineTimeService, RefusesWhatIsNotDueAndChangesNothing) {
    struct Case {
        const char* set;
        int step, lastTime;
        const char* expectation;
    };
    const Case cases[] = {
        {"", 2, 10, "369 code!=0"},                                 // 30 minutes not reached
        {"", 42, 10, "369 code!=0"},                                // no such step
        {"user.enableAccumulateTimeTask=0", 1, 10, "369 code=130"}, // off
        {"user.accumulateTimeConf=1", 1, 10, "369 code=130"},       // the hours are over
        {"claimed", 1, 10, "369 code!=0"},                          // claimed already
    };
    for (const Case& c : cases) {
        Control("set user.enableAccumulateTimeTask=1 user.accumulateTimeConf=72 " + State(595));
        if (std::string_view(c.set) == "claimed")
            Control("set " + State(700, "1"));
        else if (*c.set)
            Control(Concat("set ", c.set));
        TimeManager::Get()->ResetOnLineTime();
        TimeManager::Get()->ChangeOnlineTime(c.lastTime);
        HttpMsgReq::SendAccunOnlineTimeGetRewardReq(c.step);
        Sent(c.expectation);
        Control("expect user.diamond=0 user.ticket=2");
        Control(std::string("expect user.accumulateTimeTask~") +
                (std::string_view(c.set) == "claimed" ? "700" : "595"));
    }
}

TEST_F(OnlineTimeService, AClaimTakesTheReportedSecondsAsFarAsTheyCanHaveBeenPlayed) {
    // Step 1 (10 minutes, 10 R coins) at 595 s and 5 more counted here, while the service heard the game.
    HttpMsgReq::SendHeartBeart();
    Sent("105 code=0");
    Control("clock +5");
    TimeManager::Get()->ResetOnLineTime();
    TimeManager::Get()->ChangeOnlineTime(5);
    const int coins = User().GetRMoney();
    HttpMsgReq::SendAccunOnlineTimeGetRewardReq(1);
    Control("expect sent 369 rewardId=1 lastTime=5 code=0");
    ASSERT_TRUE(RunUntil([] { return LogicMgr::Get()->m_AccumOnlineTimeLogic->GetClaimedCount() == 1; }));
    Control("expect user.accumulateTimeTask~600 user.accumulateTimeTask~\"reward\"");
    EXPECT_EQ(User().onlineTime, 600);
    EXPECT_EQ(TimeManager::Get()->onlineTime, 0);
    EXPECT_EQ(User().GetRMoney(), coins); // the reward window credits it, and none is open
    // A report of more seconds than have passed since the last one takes only those: the 100 s moved here, and
    // the few real seconds that the test itself takes.
    Control("clock +100");
    HttpMsgReq::SendAccumOnlineTimeSyncTimeReq(100000);
    Sent("370 code=0");
    Control("expect user.accumulateTimeTask~:70");
}

// A claim whose answer never came, the game killed meanwhile: the service took its seconds, so the next sign-in counts
// from the service's count alone and keeps of the saved count only what was counted after the claim went.
TEST_F(OnlineTimeService, ASignInAfterAnUnansweredClaimCountsItsSecondsOnce) {
    HttpMsgReq::SendHeartBeart();
    Sent("105 code=0");
    Control("clock +40");
    TimeManager& counter = *TimeManager::Get();
    counter.ResetOnLineTime();
    counter.ChangeOnlineTime(40);
    Control("fault 369 stall");
    UIAccumOnlineTimeLogic& logic = *LogicMgr::Get()->m_AccumOnlineTimeLogic;
    logic.SendAccumOnlineTimeGetReward(1);
    ASSERT_TRUE(RunUntil([&] {
        try {
            Control("expect sent 369 rewardId=1 lastTime=40 code=0");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }));
    Control("expect user.accumulateTimeTask~635");
    counter.ChangeOnlineTime(3); // counted while the claim was out
    // As the user information of the next sign-in does.
    logic.Init();
    logic.ParseOnlineTimeStr(R"({"accTime":635,"reward":"1"})");
    EXPECT_EQ(counter.onlineTime, 3);
    EXPECT_EQ(logic.GetShowOnlineTime(), 638);
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::UserAccumOnlineTime, 0, true), 3);
    // A later sign-in takes nothing more off.
    logic.ParseOnlineTimeStr(R"({"accTime":635,"reward":"1"})");
    EXPECT_EQ(logic.GetShowOnlineTime(), 638);
    Control("fault clear");
}

} // namespace
} // namespace Zandrel
