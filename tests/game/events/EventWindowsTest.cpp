/*
 * Checks the small calculations behind the event windows: which row of the pass list holds what,
 * bar widths, days left and level prices. The first tests call static functions with plain numbers
 * and need no window. The PassPurchase tests instead load a pass table, put the player's
 * experience into the shared BattlePassLogic through Init, and then read prices or the labels of a
 * shown window.
 */
#include "engine/canvas/text/Label.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/anniversary/UIActivityAnniversarySignInWindow.h"
#include "game/events/battlepass/UIBattlePassPurchases.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/events/monthly/UIMonthlyAccumWindow.h"
#include "game/events/signin/UISevenDaySigninWindows.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using Cell = UIBattlePassWindow::ECell;

TEST(EventWindows, ThePassListPutsItsSeparatorAfterTheLevelReached) {
    // Ten levels: none reached has no separator; with level 3 reached it stands between rows 3 and 4.
    EXPECT_EQ(UIBattlePassWindow::GetNumberOfCells(0, 10), 11);
    // One top cell, ten levels and the separator.
    EXPECT_EQ(UIBattlePassWindow::GetNumberOfCells(3, 10), 12);
    struct Case {
        int reached;
        int index;
        Cell kind;
        int level;
    };
    // With level 3 reached, index 4 is the separator, so rows beyond it show the level one below
    // their index: 5 shows level 4 and 11 shows level 10.
    for (const auto& [reached, index, kind, level] :
         {Case{0, 0, Cell::Top, 0}, Case{0, 1, Cell::Level, 1}, Case{0, 10, Cell::Level, 10},
          Case{3, 3, Cell::Level, 3}, Case{3, 4, Cell::Bottom, 0}, Case{3, 5, Cell::Level, 4},
          Case{3, 11, Cell::Level, 10}}) {
        SCOPED_TRACE(Format("reached {} index {}", reached, index));
        EXPECT_EQ(UIBattlePassWindow::CellKind(index, reached), kind);
        // The top and separator cells stand for no level, so their 0 is not checked.
        if (kind == Cell::Level) {
            EXPECT_EQ(UIBattlePassWindow::LevelOfCell(index, reached), level);
        }
    }
    EXPECT_EQ(UIBattlePassWindow::GetCellViewSize(4, 3), UIBattlePassWindow::heightBattlePassBottomGrid);
}

TEST(EventWindows, TheGoldenPassTipNamesTheDaysOfTheSeasonsLastEight) {
    struct Case {
        int secondsLeft;
        int days;
    };
    // Eight full days, 691'200 s, still give no tip; one second less gives 7, as whole days are
    // counted. Less than a day is raised to 1, even with nothing left.
    for (const auto& [left, days] : {Case{8 * UtilTime::DAY_SECOND, 0}, Case{691'199, 7},
                                     Case{3 * UtilTime::DAY_SECOND + 5 * UtilTime::HOUR_SECOND, 3},
                                     Case{5 * UtilTime::HOUR_SECOND, 1}, Case{0, 1}}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(UIBattlePassBuyUpgradeWindow::TipDays(left), days);
    }
}

TEST(EventWindows, TheMonthlyBarAndItsMarkersStopShortOfAnyDayButTheLast) {
    EXPECT_FLOAT_EQ(UIMonthlyAccumWindow::FillWidth(900, 30, 30), 900);
    // A third of 900 is 300, less a gap of 10. Neither the last day nor day 0 takes the gap, so
    // the bar ends full at 900 and does not start below zero.
    EXPECT_FLOAT_EQ(UIMonthlyAccumWindow::FillWidth(900, 10, 30), 290);
    EXPECT_FLOAT_EQ(UIMonthlyAccumWindow::FillWidth(900, 0, 30), 0);
    // A calendar without its month has nothing to fill.
    EXPECT_FLOAT_EQ(UIMonthlyAccumWindow::FillWidth(900, 3, 0), 0);
}

TEST(EventWindows, TheAnniversaryWishesGoRoundByTheDaysCheckedIn) {
    struct Case {
        int days;
        int wishes;
        int wish;
    };
    // The remainder of days by wishes, with the last wish in place of 0: 7 of 5 gives 2 and 10 of
    // 5 gives 5. With no wishes there is nothing to divide by, and the days come back unchanged.
    for (const auto& [days, wishes, wish] :
         {Case{3, 5, 3}, Case{5, 5, 5}, Case{7, 5, 2}, Case{10, 5, 5}, Case{4, 0, 4}}) {
        SCOPED_TRACE(days);
        EXPECT_EQ(UIActivityAnniversaryCongratulationWindow::WishId(days, wishes), wish);
    }
}

TEST(EventWindows, TheLoopVipOfferShowsTheDayTheNextClaimTakes) {
    // Takes the days claimed so far and gives the next one in a round of seven: after 6 comes 7,
    // after 7 it starts again at 1.
    EXPECT_EQ(UISevenDaySigninVipWindow::CycleDay(6), 7);
    EXPECT_EQ(UISevenDaySigninVipWindow::CycleDay(7), 1);
    EXPECT_EQ(UISevenDaySigninVipWindow::CycleDay(13), 7);
}

class PassPurchase : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        // totalExp is the running sum of exp: 100, then 100 + 150 = 250, then 250 + 200 = 450.
        // Prices are measured against these totals.
        SetTable("battle_pass", {"id\texp\treward\texReward\ttotalExp", "1\t0\t1,10\t1,20\t0",
                                 "2\t100\t1,10\t1,20\t100", "3\t150\t\t1,20\t250", "4\t200\t1,10\t1,20\t450"});
    }
};

TEST_F(PassPurchase, LevelsCostTheExperienceTheyStillNeedAtTheWorldsRateRoundedUp) {
    LogicMgr::Get()->m_BattlePassLogic->Init(110, 0, {}, {}, 0, 500);
    // Level 2 reached with 10 past it: one level more needs 140, two need 340.
    EXPECT_EQ(UIBattleBuyExpWindow::GetAddLevelNeedCost(1), 47);
    EXPECT_EQ(UIBattleBuyExpWindow::GetAddLevelNeedCost(2), 114);
    SetWorldParam("battle_pass_buy_exp_ratio", "2.5");
    // 140 / 2.5 is exactly 56, so nothing is rounded.
    EXPECT_EQ(UIBattleBuyExpWindow::GetAddLevelNeedCost(1), 56);
    // Past the top there is no level to price.
    EXPECT_EQ(UIBattleBuyExpWindow::GetAddLevelNeedCost(3), 0);
    // Experience already beyond a level's total never makes a negative price.
    LogicMgr::Get()->m_BattlePassLogic->Init(600, 0, {}, {}, 0, 500);
    // Level 4 is the top with a total of 450, and 450 - 600 would be -150.
    EXPECT_EQ(UIBattleBuyExpWindow::GetAddLevelNeedCost(0), 0);
}

// The word under the count follows it, in each language: "1 level" where it read "1 levels", and none at all, which
// French counts as it counts one.
TEST_F(PassPurchase, TheLevelsToBuyAreWordedForTheirCount) {
    // At level 2 of 4 there are two levels left to buy, enough to step the count from 1 to 2.
    LogicMgr::Get()->m_BattlePassLogic->Init(110, 0, {}, {}, 0, 500);
    struct Case {
        ELanguageType language;
        const char* one;
        const char* more;
        const char* none;
    };
    for (const Case& c : {Case{ELanguageType::EN, "level", "levels", "levels"},
                          Case{ELanguageType::FR, "niveau", "niveaux", "niveau"}}) {
        // Set before the window is shown, so that its texts are made in this language.
        User().m_curLanguage.SetValue(c.language);
        const auto window = Show<UIBattleBuyExpWindow>();
        const auto text = [&](const char* id) {
            return window->GetNode()->FindDescendant(id)->Get<Label>()->VisibleText();
        };
        EXPECT_EQ(text("texExp"), "1");
        EXPECT_EQ(text("txtLevels"), c.one);
        window->OnClickAdd();
        EXPECT_EQ(text("texExp"), "2");
        EXPECT_EQ(text("txtLevels"), c.more);
        // Twice, from 2 down to 0, to reach the wording for none.
        window->OnClickSubtract();
        window->OnClickSubtract();
        EXPECT_EQ(text("txtLevels"), c.none) << "none";
        // Closed and settled before the next language, whose window is again expected to open with
        // a count of 1.
        window->Hide();
        Settle();
    }
}

} // namespace
} // namespace Zandrel
