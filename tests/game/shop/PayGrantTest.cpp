#include <gtest/gtest.h>

#include "game/activities/ActivityLogic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/tasks/BookTaskProgress.h"
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/EventData.h"
#include "game/shop/PayManager.h"
#include "game/support/WindowTest.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int Hour = UtilTime::HOUR_SECOND;

class PayGrant : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        User().m_iUserID = 100;
        LogicMgr::Get()->InitSystemActivityLogicDic();
        LogicMgr::Get()->InitCustomActivityLogicDic();
        PayManager::s_payCallBack = {Owner::None(), [this](int result) { m_results.push_back(result); }};
    }
    void TearDown() override {
        PayManager::s_payCallBack = nullptr;
        WindowTest::TearDown();
    }
    static DataCustomActivity Running(int id, ECustomActivity type, std::string param) {
        const int now = UtilTime::GetServerTime();
        return {.actiId = id,
                .actiType = int(type),
                .showTime = now - Hour,
                .startTime = now - Hour,
                .endTime = now + Hour,
                .hideTime = now + Hour,
                .param = std::move(param)};
    }

    List<int> m_results;
};

// A granted top-up counts toward the running rebate and double of its item, so that neither offers its bonus past
// its quota; it used to count toward neither, and the shop kept offering the bonus that the service no longer gave.
TEST_F(PayGrant, AGrantedTopUpUsesUpTheQuotaOfTheRunningRebateAndDouble) {
    constexpr auto Rebate = ECustomActivity::TYPE_RECHARGE_REBATE, Double = ECustomActivity::TYPE_RECHARGE_DOUBLE;
    DataCenter::Get()->m_dataCenterActivity->LoginInit(
        "k", {Running(1, Rebate, "201,0,1#x"), Running(2, Double, "201,1#x##202,1#y")}, {}, {});
    PayManager::s_curItemId = 201;
    PayManager::SuccessCallBack({.infullDetailItemId = 201});
    EXPECT_EQ(m_results, List<int>{1});
    EXPECT_EQ(User().GetPayIdBuyCount({201}), 1);
    EXPECT_TRUE(LogicMgr::Get()->GetCustomActivityLogic(Rebate)->IsFinish());
    EXPECT_EQ(LogicMgr::Get()->GetCustomActivityLogic(Double)->activity->m_processArray, (List<int>{1, 0}));
}

// A paid order's task progress starts from a clean list, so that a reader does not show again what an earlier report
// gathered.
TEST_F(PayGrant, APaidOrdersTaskProgressLeavesNoEarlierProgressToShow) {
    SetTable("infull_config", {"payId\tawardType\tawardNum\tpayUsd", "202\t2\t100\t499"});
    TaskLogic& tasks = *LogicMgr::Get()->m_TaskLogic;
    tasks.bookTaskProgressList = {MakeShared<BookTaskProgress>(BookTaskProgress{.taskId = 987654})};
    User().m_iTotalInfullNum = 0;
    CheckInfullResDef paid;
    paid.iInfullState = 1;
    paid.itemId = 202;
    paid.iTotalInfullNum = 499;
    PayManager::OnCheckInfullSuccess(paid);
    EXPECT_FALSE(tasks.bookTaskProgressList.Any([](const auto& task) { return task->taskId == 987654; }));
    EXPECT_EQ(User().m_iTotalInfullNum, 499);
}

// An event's pack ordered in a run that has ended, paid once the next run shows beside it: the reward window shows what
// the order paid, and the run on screen keeps its own state, still for sale; only an order of that run buys it. The
// client used to carry the ended run's state into the new run, whatever the operator's order of the two, and to mark
// the new run's pack bought with the old order's receipt, until the next sign-in.
TEST_F(PayGrant, ALateEventPackOfAnEndedRunLeavesTheNextRunForSale) {
    const LogicMgr& logics = *LogicMgr::Get();
    struct Case {
        ECustomActivity type;
        int payId, awardType, diamonds;
        std::string endedState, nextState, extend, shown;
        std::function<bool()> known, bought;
    };
    const List<Case> cases{
        {ECustomActivity::ANNIVERSARY_GIFT, 952, 11, 345, R"({"payId":952,"extraDiamond":45,"baseDiamond":300})",
         R"({"payId":952,"extraDiamond":30,"baseDiamond":300})", R"({"baseDiamond":"300","extraDiamond":"45"})", "345",
         [&] { return bool(logics.m_AnniversaryGiftLogic->m_DataAnniversaryGiftRandom); },
         [&] { return logics.m_AnniversaryGiftLogic->IsFinish(); }},
        {ECustomActivity::PUZZLE_GIFT, 953, 10, 0, R"({"payId":953,"reward":"1,50","giftNum":2})",
         R"({"payId":953,"reward":"1,50","giftNum":2})",
         R"({"reward":"1,50","afterBuy":{"payId":954,"reward":"1,70","buyTimes":1,"giftNum":2,"giftGet":0}})", "50",
         [&] { return bool(logics.m_PuzzleGiftLogic->m_DataPuzzleGift); },
         [&] {
             const auto& gift = logics.m_PuzzleGiftLogic->m_DataPuzzleGift;
             return gift && gift->payId == 954;
         }},
        {ECustomActivity::FLIP_CARD, 951, 12, 0, R"({"r":"[\"1,40\"]","g":"[0]","gi":951,"t":0})",
         R"({"r":"[\"3,50\"]","g":"[0]","gi":951,"t":0})", R"({"rewardStr":"1,40","rewardIndexs":"[0]"})", "40",
         [&] { return logics.m_LuckyFlopLogic->giftId != 0 || !logics.m_LuckyFlopLogic->flipRewards[0].empty(); },
         [&] { return logics.m_LuckyFlopLogic->gotGift == 1; }},
    };
    constexpr int Ended = 9511, Next = 9512;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        SetTable("infull_config",
                 {"payId\tawardType\tawardNum\tpayUsd", Format("{}\t{}\t1\t499", c.payId, c.awardType)});
        DataCustomActivity ended = Running(Ended, c.type, "");
        ended.startTime -= 2 * Hour;
        ended.endTime -= 2 * Hour;
        const DataCustomActivity next = Running(Next, c.type, "");
        const DataUserCustomActivity endedRecord{.actiId = Ended, .extendInfo = c.endedState};
        for (const bool endedFirst : {true, false}) {
            SCOPED_TRACE(endedFirst);
            DataCenter::Get()->m_dataCenterActivity->LoginInit(
                "k", endedFirst ? List<DataCustomActivity>{ended, next} : List<DataCustomActivity>{next, ended},
                {endedRecord}, {});
            const auto logic = LogicMgr::Get()->GetCustomActivityLogic(c.type);
            ASSERT_EQ(logic->activity->actiId, Next);
            EXPECT_FALSE(c.known());
        }

        User().m_iTotalInfullNum = 0;
        const auto grant = [&](int run) {
            CheckInfullResDef paid;
            paid.iInfullState = 1;
            paid.itemId = c.payId;
            paid.iTotalInfullNum = User().m_iTotalInfullNum + 499;
            paid.diamond = User().GetDiamond() + c.diamonds;
            paid.ticket = User().GetTicket();
            Json extend = Json::Parse(c.extend);
            extend.AsObject().Set("packRun", Concat(run));
            paid.itemExtend = extend.Dump();
            PayManager::OnCheckInfullSuccess(paid);
            Settle();
        };
        grant(Ended);
        EXPECT_TRUE(RunUntil([&] { return Shows(c.shown); }, 5));
        EXPECT_FALSE(c.known());
        EXPECT_FALSE(c.bought());
        EXPECT_TRUE(LogicMgr::Get()->GetCustomActivityLogic(c.type)->IsValid());
        // The new run drawn or dealt at the next sign-in: its own order buys it.
        DataCenter::Get()->m_dataCenterActivity->LoginInit(
            "k", {ended, next}, {endedRecord, {.actiId = Next, .extendInfo = c.nextState}}, {});
        EXPECT_TRUE(c.known());
        grant(Next);
        EXPECT_TRUE(c.bought());
    }
}

} // namespace
} // namespace Zandrel
