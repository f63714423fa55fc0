/*
 * Tests the router that turns a short text such as "ui,BattlePass" into an opened window or book,
 * and that later calls back when the player returns. A successful window jump leaves a pending
 * sign and a continuation. ResumeJump receives the name of a window that has hidden, looks it up
 * in the jump table, and then runs the continuation, drops the wait or leaves it alone. The tests
 * start from the small table that SetUp fills, and the continuation only counts its calls.
 */
#include "game/activities/ECustomActivity.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/activities/jumps/UIJumpLogic.h"
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookLogCollection.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class JumpLogicTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The sign is what follows "ui," in a jump text, and uiName is what ResumeJump is given
        // when that window hides. Changing either breaks the pairing that the tests rely on.
        SetTable("jump", {"id\tsign\tuiName\tcondition", "1\tBattlePass\tUIBattlePassWindow\t0",
                          "2\tTypeValentine\tUIActivityWindow\t0", "3\tBook\tUILobbyBookDetailsWindow\t0"});
    }
    static JumpLogic& Router() { return *JumpLogic::GetInstance(); }
    int backs = 0;
    // Each call makes a new continuation on the same counter. The counter belongs to the fixture,
    // so every test starts from 0.
    Action<> Back() {
        return {this, [this] { ++backs; }};
    }
};

TEST_F(JumpLogicTest, ReadsTheKindTheParameterAndTheExtraOfAText) {
    struct Case {
        std::string text;
        bool parses;
        JumpType type;
        std::string param, extra;
    };
    // The kind is read whatever its case, as "UI" and "Game" show. A text fails to parse when the
    // parameter is missing, as in "ui", or when the kind is unknown, as in "shop,1".
    const Case cases[] = {
        {"ui,BattlePass", true, JumpType::UI, "BattlePass", ""},
        {"UI,InfullPackage,12", true, JumpType::UI, "InfullPackage", "12"},
        // Four fields leave the extra empty.
        {"ui,InfullPackage,7,9", true, JumpType::UI, "InfullPackage", ""},
        {"book,10234,5", true, JumpType::BOOK, "10234", ""},
        {"Game,1", true, JumpType::GAME, "1", ""},
        {"0", false},
        {"", false},
        {"ui", false},
        {"shop,1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = JumpLogic::Parse(c.text);
        ASSERT_EQ(bool(parsed), c.parses);
        // A text that does not parse has no result to look into, so its row leaves the other
        // members unset.
        if (!parsed) continue;
        EXPECT_EQ(parsed->type, c.type);
        EXPECT_EQ(parsed->param, c.param);
        EXPECT_EQ(parsed->extraParam, c.extra);
    }
    TakeErrors();
}

TEST_F(JumpLogicTest, KeysAreCaseExactAndUnknownOnesOpenNothing) {
    EXPECT_TRUE(Router().Jump("ui,TypeValentine", {}, Back()));
    EXPECT_FALSE(Router().Jump("ui,typevalentine", {}, Back()));
    EXPECT_FALSE(Router().Jump("ui,NoSuchWindow", {}, Back()));
    // A feature that is off opens nothing: no built-in activity shows before its first login.
    EXPECT_FALSE(Router().Jump("ui,BattlePass", {}, Back()));
    EXPECT_FALSE(Router().Jump("ui,TypeContineLogin", {}, Back()));
    // A game jump counts as done although the jump table has no row for it.
    EXPECT_TRUE(Router().Jump("game,7", {}, Back()));
}

TEST_F(JumpLogicTest, TheFirstJumpWindowToHideEndsTheWait) {
    ASSERT_TRUE(Router().Jump("ui,TypeValentine", {}, Back()));
    // A window that the table does not know leaves the wait untouched, so the later steps still
    // have a jump to resume.
    Router().ResumeJump("UISomethingElse");
    EXPECT_EQ(backs, 0);
    // While paused, even the right window is ignored, and the wait is not used up: the same call
    // succeeds after the pause ends.
    Router().PauseResume(true);
    Router().ResumeJump("UIActivityWindow(Clone)");
    EXPECT_EQ(backs, 0);
    Router().PauseResume(false);
    // The "(Clone)" ending does not count in the comparison, since the table holds the bare name.
    Router().ResumeJump("UIActivityWindow(Clone)");
    EXPECT_EQ(backs, 1);
    // The continuation was used up by the first match, so the same window hiding again runs
    // nothing.
    Router().ResumeJump("UIActivityWindow");
    EXPECT_EQ(backs, 1);

    // A jump-table window whose sign the pending jump does not hold ends the wait without resuming.
    ASSERT_TRUE(Router().Jump("ui,TypeValentine", {}, Back()));
    Router().ResumeJump("UIBattlePassWindow");
    // This is the window that the jump was waiting for, but the wait has already ended, so the
    // count stays at 1.
    Router().ResumeJump("UIActivityWindow");
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(Router().PendingJump().empty());
}

// Several signs lead to the shop: closing it brings back a jump by any of them, not only by the first row's.
TEST_F(JumpLogicTest, AWindowThatSeveralSignsLeadToResumesEachOfThem) {
    // Replaces the table from SetUp: the shop now stands in two rows, and the second sign can be
    // found only by looking past the first.
    SetTable("jump", {"id\tsign\tuiName\tcondition", "1\tTypeValentine\tUIActivityWindow\t0",
                      "2\tFreePackage\tUIShopWindow\t0", "3\tTypeRechargeDouble\tUIShopWindow\t0"});
    for (const char* sign : {"FreePackage", "TypeRechargeDouble"}) {
        SCOPED_TRACE(sign);
        const int before = backs;
        ASSERT_TRUE(Router().Jump("ui,TypeValentine", {}, Back()));
        // Swaps the pending sign while the continuation of the jump above stays in place, so the
        // shop itself need not open.
        Router().SetJumpUI(sign);
        Router().ResumeJump("UIShopWindow");
        EXPECT_EQ(backs, before + 1);
    }
}

TEST_F(JumpLogicTest, TheAchievementsNeverResume) {
    // If the window cannot load, the jump returns false and nothing is pending, so a count of 0
    // would prove nothing; the test is then skipped.
    if (!Router().Jump("ui,Achievement", {}, Back())) GTEST_SKIP() << "the profile window does not load here";
    Router().ResumeJump("UIProfileWindow");
    EXPECT_EQ(backs, 0);
}

TEST_F(JumpLogicTest, ABookThePlayerDataLacksOpensAndLogsNothing) {
    // Only the difference counts, so entries that were already waiting do not disturb the check.
    const size_t logged = BookLogCollection::Get()->Pending().size();
    // An id that is not a number still returns true from Show, while the jump to an absent book
    // below returns false.
    EXPECT_TRUE(Router().Show("book,abc", "SlapFace"));
    EXPECT_FALSE(Router().Jump("book,4242", {}, Back()));
    EXPECT_EQ(BookLogCollection::Get()->Pending().size(), logged);
    EXPECT_FALSE(Router().BookExposure());
}

// The anniversary gift leads somewhere only while it runs and its gift is not taken; a jump that opens nothing says so,
// so that the announcement stays and tells the player.
TEST_F(JumpLogicTest, TheAnniversaryGiftOpensOnlyWhileItRunsAndIsNotTaken) {
    constexpr int Day = UtilTime::DAY_SECOND;
    LogicMgr::Get()->InitCustomActivityLogicDic();
    AnniversaryGiftLogic& gift = *LogicMgr::Get()->m_AnniversaryGiftLogic;
    const int now = UtilTime::GetServerTime();
    // Sets the same logic up afresh, with only the start time varying; the activity has been
    // visible for a day and has a day left.
    const auto running = [&](int startTime) {
        gift.Init(MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 110,
                                                                    .actiType = int(ECustomActivity::ANNIVERSARY_GIFT),
                                                                    .showTime = now - Day,
                                                                    .startTime = startTime,
                                                                    .endTime = now + Day,
                                                                    .hideTime = now + Day}),
                  nullptr, nullptr, false);
    };
    // The start lies twelve hours ahead, inside the visible span, so only the start time can be
    // what refuses the jump.
    running(now + Day / 2); // shown, not begun
    EXPECT_FALSE(Router().Jump("ui,AnniversaryGift", {}, Back()));
    running(now - Day);
    gift.m_DataAnniversaryGiftRandom = MakeShared<DataAnniversaryGiftRandom>();
    EXPECT_TRUE(Router().Jump("ui,AnniversaryGift", {}, Back()));
    // The activity still runs; the taken gift is the only change since the jump that succeeded.
    gift.m_DataAnniversaryGiftRandom->giftGet = 1;
    EXPECT_FALSE(Router().Jump("ui,AnniversaryGift", {}, Back()));
    TakeErrors();
}

} // namespace
} // namespace Zandrel
