/*
 * Checks one stage ladder from two sides: the client's PremiumOptionLogic, fed directly, and the
 * service's claims, sent as messages. Both halves read the same Stages text, so a changed target
 * or award must also be changed in the expectations of both. The client half moves progress with
 * AddTask and sets the claimed count by hand through got. The service half writes progress and got
 * into the player's record, then reads the reply code, the award and the balance.
 */
#include "game/events/EventServiceFixture.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
// Stages 3, 5 and 10 of premium options (kind 12), listed out of order.
constexpr auto Stages =
    R"({"taskList":[["12","2","5","3,20"],["12","1","3","1,10"],["12","3","10","2,2|1,5"],["12","9","99","1,1"]]})";

// The run spans one Day either side of now, so the logic counts as open. The dictionaries are
// filled before Logic() is first used, since it goes through LogicMgr.
class PremiumOption : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LogicMgr::Get()->InitCustomActivityLogicDic();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        const int now = UtilTime::GetServerTime();
        const auto row = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 15,
                                                                           .actiType = 15,
                                                                           .showTime = now - Day,
                                                                           .startTime = now - Day,
                                                                           .endTime = now + Day,
                                                                           .hideTime = now + Day});
        Logic().Init(row, nullptr, MakeShared<DataCustomExtendConfig>(DataCustomExtendConfig{15, Stages}), false);
        TakeErrors(); // the stage outside the ladder is logged
    }
    static PremiumOptionLogic& Logic() { return *LogicMgr::Get()->m_PremiumOptionLogic; }
};

TEST_F(PremiumOption, CountsItsOwnKindUpToTheOpenStage) {
    EXPECT_EQ(Logic().taskType, 12);
    // Targets are placed by stage order, not by their place in the text. Orders 1 to 3 fill the
    // first three slots; no row gives order 4, so the last stays 0.
    EXPECT_EQ(Logic().taskStages, (List<int>{3, 5, 10, 0}));
    EXPECT_EQ(Logic().GetNowTask(), (std::pair<int, std::string>{3, "1,10"}));
    Logic().AddTask(ETaskKey::CompleteChaptersKey, 9); // another kind
    EXPECT_EQ(Logic().progress, 0);
    Logic().AddTask(ETaskKey::SelectPaymentOptionsKey, 7);
    // Progress stops at the open stage's target: 7 is added but 3 counts, and the surplus of 4 is
    // not kept for the next stage.
    EXPECT_EQ(Logic().progress, 3);
    EXPECT_TRUE(Logic().TaskFinish());
    EXPECT_TRUE(Logic().GetNowTask().second.empty()); // waiting to be claimed
    Logic().AddTask(ETaskKey::SelectPaymentOptionsKey, 1);
    EXPECT_EQ(Logic().progress, 3);
    // Setting got does here what a claim would do and opens stage 2. Progress goes on from 3
    // instead of restarting, so two single steps reach its target of 5.
    Logic().got = 1;
    Logic().AddTask(ETaskKey::SelectPaymentOptionsKey, 1);
    EXPECT_EQ(Logic().progress, 4);
    Logic().AddTask(ETaskKey::SelectPaymentOptionsKey, 1);
    EXPECT_TRUE(Logic().TaskFinish());
    Logic().got = 4;
    EXPECT_TRUE(Logic().AllClaimed());
    EXPECT_FALSE(Logic().TaskFinish());
    EXPECT_TRUE(Logic().GetNowTask().second.empty());
}

/// The service's challenge: the same ladder, counted from paid options.
class PremiumOptionService : public EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("challenge-guest");
        Run(150, 15, 3);
        // Both lists must exist before the next command writes into entry 0. The balance starts at
        // 0 so that the final one equals what was paid.
        Control("set user.activityConfigList=[{'actiId':150}] user.userActivityList=[{'actiId':150}] user.diamond=0");
        Control(Format(R"(set user.activityConfigList.0.extendConfig="{}")", Escaped(Stages)));
    }
    // Puts a backslash before each double quote so that the JSON can stand inside a quoted value.
    // Backslashes are not doubled, so the text must hold none.
    static std::string Escaped(std::string_view text) {
        std::string out;
        for (char c : text) {
            if (c == '"') out += '\\';
            out += c;
        }
        return out;
    }
    // Replaces the whole extendInfo, so a call also sets the claims anew: Progress(3, 0) leaves
    // three counted and nothing claimed.
    void Progress(int progress, int got) {
        Control(Format(R"(set user.userActivityList.0.extendInfo="{{\"progress\":{{\"1\":{}}},\"got\":{{\"1\":{}}}}}")",
                       progress, got));
    }
};

TEST_F(PremiumOptionService, PaysEachStageInOrderOnceReached) {
    Progress(2, 0);
    HttpMsgReq::SendHighQualityChoiceGetAward(12, 1);
    Sent("294 code!=0"); // not reached
    Progress(3, 0);
    HttpMsgReq::SendHighQualityChoiceGetAward(12, 2);
    Sent("294 code!=0"); // out of order
    HttpMsgReq::SendHighQualityChoiceGetAward(10, 1);
    Sent("294 code!=0"); // another kind
    HttpMsgReq::SendHighQualityChoiceGetAward(12, 1);
    Sent("294 code=0 reply.awardStr=1,10");
    HttpMsgReq::SendHighQualityChoiceGetAward(12, 1);
    Sent("294 code!=0"); // claimed
    // One award of 1,10 on a balance of 0 gives 10, so neither the refused requests nor the
    // repeated claim paid anything.
    Control("expect user.diamond=10 user.userActivityList.0.extendInfo~\"got\":{\"1\":1}");
}

} // namespace
} // namespace Zandrel
