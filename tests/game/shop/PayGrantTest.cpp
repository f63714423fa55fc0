#include <gtest/gtest.h>

#include "game/activities/ActivityLogic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/tasks/BookTaskProgress.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"
#include "game/support/WindowTest.h"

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

} // namespace
} // namespace Zandrel
