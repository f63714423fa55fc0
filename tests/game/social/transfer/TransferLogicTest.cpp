/*
 * These tests drive the transfer logic that LogicMgr holds and set its inputs straight in the
 * shared user data. The records are one list there: the logic adds to it, removes from it and
 * sorts it, and the tests look at the same list through a reference.
 */
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class TransferLogicTest : public GameTest {
protected:
    UITransferAccountLogic& Logic() { return *LogicMgr::Get()->m_TransferAccountLogic; }
    static DataTransferAccountRecord Record(int utrId, int requestDate, int state) {
        return {.utrId = utrId, .requestDate = requestDate, .processResult = state};
    }
};

TEST_F(TransferLogicTest, AnOpenRecordAnywhereMeansATransferIsUnderWayAndRecordsSortNewestFirst) {
    auto& records = UserData().m_listDataTransferAccountRecords;
    records = {};
    EXPECT_FALSE(Logic().HasUnfinishedTransfer());
    // States 1, 2 and 3 all count as finished; the dates are out of order on purpose, so that 100,
    // 300, 200 has to come back as 300, 200, 100.
    records = {Record(1, 100, 1), Record(2, 300, 3), Record(3, 200, 2)};
    EXPECT_FALSE(Logic().HasUnfinishedTransfer());
    const List<DataTransferAccountRecord>& sorted = Logic().GetSortedRecords();
    EXPECT_EQ(sorted[0].requestDate, 300);
    EXPECT_EQ(sorted[2].requestDate, 100);

    Logic().AddRecord(7, {.fromId = 0, .method = "GOOGLE", .evidenceContent = "My tablet"});
    EXPECT_TRUE(Logic().HasUnfinishedTransfer());
    EXPECT_EQ(records.back().utrId, 7) << "last until sorted";
    // The method and the note given to AddRecord are read back from the record's evidence, so this
    // covers writing and parsing together.
    const EvidenceContent& evidence = UITransferAccountLogic::GetDataEvident(*Logic().GetRecordByUtrId(7));
    EXPECT_EQ(evidence.method, "GOOGLE");
    EXPECT_EQ(evidence.note, "My tablet");
    Logic().RemoveRecord(7);
    // Removing an id that is already gone must do nothing.
    Logic().RemoveRecord(7);
    EXPECT_FALSE(Logic().GetRecordByUtrId(7));
    EXPECT_FALSE(Logic().HasUnfinishedTransfer());
}

TEST_F(TransferLogicTest, OnlyABoundPlayerOrATesterIsOfferedTheTransfer) {
    auto& user = UserData();
    const struct {
        bool enabled;
        ELoginType login;
        int tester;
        // The enabling switch outranks the rest: with it off, even a bound tester sees nothing.
        // With it on, being a tester makes up for a guest login.
        bool shown;
    } cases[] = {{true, ELoginType::Google, 0, true},
                 {true, ELoginType::Guest, 0, false},
                 {true, ELoginType::Guest, 1, true},
                 {false, ELoginType::Google, 1, false}};
    for (const auto& c : cases) {
        user.m_iEnableTransferAccount = c.enabled;
        user.m_iLoginType = int(c.login);
        user.m_iIsTester = c.tester;
        EXPECT_EQ(Logic().IsShowTransfer(), c.shown) << c.enabled << " " << int(c.login) << " " << c.tester;
    }
}

TEST_F(TransferLogicTest, FiguresGoIntoTheRulesAndTheReasonsThatNameThem) {
    EXPECT_EQ(Logic().GetCostDiamond(), 20);
    EXPECT_EQ(Logic().GetFinishedDays(), 5);
    EXPECT_EQ(UITransferAccountLogic::GetMethod(0), "");
    EXPECT_EQ(UITransferAccountLogic::GetMethod(3), "APPLE");
    // Reasons 4 and 6 carry the same 5 that GetFinishedDays returns, while reason 2 has no figure
    // to fill in.
    EXPECT_THAT(Logic().GetRefuseReason(4), testing::HasSubstr("fewer than 5 days"));
    EXPECT_THAT(Logic().GetRefuseReason(6), testing::HasSubstr("less than 5 days"));
    EXPECT_EQ(Logic().GetRefuseReason(2), "No account matching your description was found.");
}

} // namespace
} // namespace Zandrel
