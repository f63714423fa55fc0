#include <gtest/gtest.h>

#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIGiftLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Hour = 3600;
/// Slots 1601-1603 refilled by 1604 and 1605; ice-break 1701 and 1702 of 24 hours each; the ladder 1801-1803.
constexpr std::string_view Base = "1601,1602,1603|24|1701,1702|24,24|1801,1802,1803|1604,1605";

class GiftTriggers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_iLimitGiftModel = UIGiftLogic::NewGiftModel;
    }
    static std::string Info(std::initializer_list<std::string> entries) {
        List<std::string> info{std::string(Base)};
        for (const std::string& entry : entries) info.push_back(entry);
        return Json::Write(info);
    }
    UIGiftLogic& Fresh(const std::string& info) {
        LogicMgr::Get()->RenewGiftLogic();
        UIGiftLogic& logic = *LogicMgr::Get()->m_GiftLogic;
        logic.ParseGiftInfo(info);
        return logic;
    }
    static void Buy(int giftId) { User().AddPayIdBuyCount(giftId, false); }
    static List<int> Slots(const UIGiftLogic& logic) {
        List<int> ids;
        for (const auto& slot : logic.m_limitGiftConfigs) ids.push_back(slot->giftId);
        return ids;
    }
};

// What the service keeps at position 0 goes back exactly as it came, whatever the client changed.
TEST_F(GiftTriggers, TheStateGoesBackWholeWithTheBaseTextUntouched) {
    const std::string odd = "1601,1602,1603|24|1701,1702|24,24|1801,1802,1803|1604,1605|7,7|";
    UIGiftLogic& logic = Fresh(Json::Write(List<std::string>{odd, "2", "1800000000", "1", "1790000000", "0", "9_1_a"}));
    EXPECT_EQ(logic.m_iLimitGiftTriggerType, 2);
    EXPECT_EQ(logic.m_iIceBreakStage, 1);
    EXPECT_EQ(logic.m_sFirstTriggerOption, "9_1_a");
    EXPECT_EQ(Slots(logic), (List<int>{1601, 1602, 1603}));
    EXPECT_EQ(logic.GetGiftInfo(),
              Json::Write(List<std::string>{odd, "2", "1800000000", "1", "1790000000", "0", "9_1_a"}));

    // Under another model nothing is read and nothing is offered.
    User().m_iLimitGiftModel = 999;
    UIGiftLogic& off = Fresh(Info({"1", "1800000000", "1", "1800000000", "1", ""}));
    EXPECT_TRUE(off.m_LimitGiftIds.empty());
    EXPECT_FALSE(off.IsLimitGiftEnable() || off.IsIceBreakEnable() || off.IsNewGiftEnable());
    EXPECT_EQ(off.GetEnableGiftCount(), 0);

    // A base text short of rows is an error: what came before stays, and no slot is filled.
    User().m_iLimitGiftModel = UIGiftLogic::NewGiftModel;
    UIGiftLogic& broken = Fresh(Json::Write(List<std::string>{"1601|24", "1"}));
    EXPECT_TRUE(broken.m_limitGiftConfigs.empty());
    TakeErrors();
}

// The first trigger sets the deadline; another kind keeps it; the same kind again is refused.
TEST_F(GiftTriggers, OnlyTheFirstTriggerSetsTheDeadline) {
    UIGiftLogic& logic = Fresh(Info({"0", "0", "0", "0", "0", ""}));
    EXPECT_TRUE(logic.IsLimitGiftCanTrigger());
    const int start = UtilTime::GetServerTime();
    EXPECT_TRUE(logic.TriggerLimitGift(1, {}, ""));
    EXPECT_EQ(logic.m_iLimitGiftTime, start + 24 * Hour);
    RunSeconds(5);
    EXPECT_TRUE(logic.TriggerLimitGift(2, {}, ""));
    EXPECT_EQ(logic.m_iLimitGiftTime, start + 24 * Hour);
    EXPECT_EQ(logic.m_iLimitGiftTriggerType, 3);
    EXPECT_FALSE(logic.TriggerLimitGift(2, {}, ""));
    EXPECT_FALSE(logic.TriggerLimitGift(5, {}, ""));
    EXPECT_TRUE(logic.IsLimitGiftEnable());
    EXPECT_TRUE(logic.IsLimitGiftInLimitTime());

    // Past the deadline with nothing bought the gift is over, and cannot be raised again.
    logic.m_iLimitGiftTime = UtilTime::GetServerTime() - 1;
    EXPECT_FALSE(logic.IsLimitGiftEnable());
    EXPECT_FALSE(logic.IsLimitGiftCanTrigger());
    TakeErrors();
}

// A bought slot takes the next refill, again after a new login. Counts go by the slots as they stand.
TEST_F(GiftTriggers, ABoughtSlotIsRefilledInTurn) {
    const std::string permanent = Info({"1", "0", "0", "0", "0", ""});
    Buy(1601);
    UIGiftLogic& first = Fresh(permanent);
    EXPECT_EQ(Slots(first), (List<int>{1604, 1602, 1603}));
    Buy(1604);
    first.RefreshLimitGiftConfigs();
    EXPECT_EQ(Slots(first), (List<int>{1605, 1602, 1603}));
    EXPECT_EQ(Slots(Fresh(permanent)), (List<int>{1605, 1602, 1603}));

    // With every slot bought and nothing left to refill, the limit gift is over.
    for (const int id : {1605, 1602, 1603}) Buy(id);
    UIGiftLogic& done = Fresh(permanent);
    EXPECT_FALSE(done.IsLimitGiftEnable());
    EXPECT_EQ(done.GetLimitGiftId(), 0);
    TakeErrors();
}

// A slot bought with no refill left ends the deadline for good, and keeps the ice-break gift from starting.
TEST_F(GiftTriggers, ABoughtSlotEndsTheDeadlineAndTheIceBreakGift) {
    for (const int id : {1604, 1605, 1601}) Buy(id);
    UIGiftLogic& logic = Fresh(Info({"1", Concat(UtilTime::GetServerTime() + Hour), "0", "0", "0", ""}));
    EXPECT_EQ(logic.GetLimitBoughtCount(), 1);
    EXPECT_EQ(logic.GetLimitGiftTime(), 0);
    EXPECT_TRUE(logic.IsGiftPermanent());
    EXPECT_TRUE(logic.IsLimitGiftEnable());
    EXPECT_FALSE(logic.TriggerIceBreakGift({}));
    EXPECT_FALSE(logic.IsLimitGiftBuyable(logic.m_limitGiftConfigs[0]));
    EXPECT_TRUE(logic.IsLimitGiftBuyable(logic.m_limitGiftConfigs[1]));
    TakeErrors();
}

// Stage 1 that ran out unbought moves on to stage 2 when asked, counted from its own end, and the move is saved.
TEST_F(GiftTriggers, AnUnboughtFirstStageMovesOnFromItsOwnEnd) {
    const int now = UtilTime::GetServerTime();
    const int stage1End = now - 6 * Hour;
    UIGiftLogic& logic = Fresh(Info({"0", "0", "1", Concat(stage1End), "0", ""}));
    EXPECT_EQ(logic.GetIceBreakGiftId(), 1702);
    EXPECT_EQ(logic.m_iIceBreakStage, 2);
    EXPECT_EQ(logic.m_iIceBreakTime, stage1End + 24 * Hour);
    EXPECT_TRUE(logic.IsIceBreakEnable());
    EXPECT_EQ(Json::Read<List<std::string>>(logic.GetGiftInfo())[3], "2");

    // Once stage 2 is over too, the offer is gone, and no further stage is sent.
    logic.m_iIceBreakTime = now - 1;
    EXPECT_FALSE(logic.IsIceBreakEnable());
    EXPECT_FALSE(logic.UpdateIceBreakGiftStage({}));
    TakeErrors();
}

// A purchase cheaper than the first step opens it; one priced like a step opens the next; the last opens nothing.
TEST_F(GiftTriggers, APurchaseOpensTheLadderStepAfterItsPrice) {
    SetTable("infull_config",
             {"id\tpayId\tawardType\tawardNum\tpayUsd", "1\t201\t2\t20\t299", "2\t202\t2\t60\t499",
              "3\t203\t2\t120\t999", "4\t204\t2\t250\t1999", "5\t205\t2\t300\t1499", "6\t251\t4\t5\t299"});
    UIGiftLogic& logic = Fresh(Info({"0", "0", "0", "0", "0", ""}));
    struct Case {
        int payId, stage;
    };
    for (const Case& c : List<Case>{{201, 1}, {202, 2}, {203, 3}, {204, 0}, {205, 0}, {251, 0}, {1701, 1}, {1601, 0}})
        EXPECT_EQ(logic.GetStartStage(c.payId), c.stage) << c.payId;

    logic.TriggerGift(1701);
    EXPECT_EQ(logic.GetNewerGiftId(), 1801);
    logic.TriggerGift(1801);
    EXPECT_EQ(logic.GetNewerGiftId(), 1802);
    logic.m_iNewerStage = 4;
    logic.TriggerGift(1803);
    EXPECT_EQ(logic.m_iNewerStage, 4);
    EXPECT_FALSE(logic.IsNewGiftEnable());
    TakeErrors();
}

// The reading screen's limit pack follows the two options only in the chosen chapter of the chosen book.
TEST_F(GiftTriggers, TheStoryOptionsShowTheLimitPackOnlyInTheirChapter) {
    SetWorldParam("limit_start_optionName", "open_pack");
    SetWorldParam("limit_hide_optionName", "close_pack");
    UIGiftLogic& logic = Fresh(Info({"0", "0", "0", "0", "0", ""}));
    logic.InitInBookGiftState();
    User().m_iCurBookId = -1;
    logic.TriggerInBookGift("open_pack");
    EXPECT_FALSE(logic.m_bIsShowBookLimitGift);
    EXPECT_EQ(logic.GetOptionSign("a"), "");
    EXPECT_FALSE(logic.IsOptionTriggered("a"));
    TakeErrors();
}

} // namespace
} // namespace Zandrel
