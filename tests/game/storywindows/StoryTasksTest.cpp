/*
 * Checks the tasks that reward a reader for finding a book's branches, from the window's progress
 * and claim to the dots, the list's height and the reward that flies out. A test stores a task
 * center under a book id, and the window finds it again through the book it is shown with, so the
 * center has to be in place before the window opens. Progress is added to the center beforehand,
 * and the window is read after it has settled.
 */
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/storywindows/tasks/UIHideOptionRewardPanel.h"
#include "game/storywindows/tasks/UIHideOptionTaskWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class StoryTasksTest : public WindowTest {
protected:
    // Center stores under this id and Open shows a book with it; the two have to match for the
    // window to find its tasks.
    static constexpr int BigId = 7001;

    /// A book with these tasks, of which the first `found` are reached.
    Shared<DataChoiceTaskCenter> Center(List<List<int>> tasks, int found) {
        auto config = MakeShared<HideOptionConfigInfo>();
        config->task = std::move(tasks);
        config->rewardStr = "2,30";
        auto center = MakeShared<DataChoiceTaskCenter>();
        center->InitConfig(BigId, config);
        // Progress goes in by the task's own id, taken from the center in order, so found may not
        // exceed the number of tasks.
        for (int i = 0; i < found; ++i) center->AddProgress(center->tasks[i]->Id);
        // Replaces a center from an earlier call, which lets one test go through several states of
        // the same book.
        LogicMgr::Get()->m_HideOptionTaskLogic->dataChoiceTaskCenter.Set(BigId, center);
        return center;
    }

    Ref<UIHideOptionTaskWindow> Open() {
        auto book = MakeShared<DataOfficialBook>();
        book->m_iBigBookId = BigId;
        const auto window = UI::Get()->GetWindow<UIHideOptionTaskWindow>();
        window->ShowWindow(book, {});
        Settle();
        return window;
    }
};

TEST_F(StoryTasksTest, AllBranchesReachedCanBeClaimedOnce) {
    const auto center = Center({{11, 1}, {12, 2}}, 2);
    const auto window = Open();
    EXPECT_EQ(window->ProgressText(), "(2/2)");
    EXPECT_TRUE(window->IsClaimable());
    EXPECT_TRUE(center->m_AwardRedPoint->State());

    // Stands in for the answer to a claim. It marks the reward as taken, which must end the claim
    // and put out the award's dot together.
    window->HandleClaimReward("2,30", 0);
    EXPECT_TRUE(window->IsClaimed());
    EXPECT_FALSE(window->IsClaimable()) << "a second tap asks for nothing";
    EXPECT_FALSE(center->m_AwardRedPoint->State());
}

// Before the last branch is found the claim is drawn muted, as an achievement's claim still to earn is, and not in the
// gold of a reward that waits: its tap would only be refused.
TEST_F(StoryTasksTest, TheClaimIsGoldOnlyOnceEveryBranchIsFound) {
    struct Case {
        int found;
        const char* fill;
        const char* ink;
    };
    // Two of three is the case next to the limit: it must look like none found, and only the third
    // branch turns the button gold.
    for (const Case& c : {Case{0, "mauve", "textSoft"}, Case{2, "mauve", "textSoft"}, Case{3, "gold", "onGold"}}) {
        Center({{1, 1}, {2, 1}, {3, 1}}, c.found);
        const auto window = Open();
        const Ref<Node> button = window->GetNode()->FindDescendant("btnClaim");
        ASSERT_TRUE(button);
        const Ref<Panel> fill = button->GetInChildren<Panel>();
        const Ref<Label> words = button->GetInChildren<Label>();
        ASSERT_TRUE(fill && words);
        EXPECT_EQ(fill->GetColor(), Theme::ColorOf(c.fill)) << c.found << " found";
        EXPECT_EQ(words->GetColor(), Theme::ColorOf(c.ink)) << c.found << " found";
        // Closed between the cases so that each look comes from a fresh opening.
        window->Hide();
        Settle();
    }
}

TEST_F(StoryTasksTest, OpeningABranchPutsOutItsDotAndFewerTasksHideRows) {
    const auto center = Center({{1, 1}, {2, 1}, {3, 1}}, 1);
    Open();
    // Progress alone lights the dot of a found branch. Showing its detail puts it out, without a
    // claim.
    ASSERT_TRUE(center->tasks[0]->redPoint->State());
    UI::Get()->GetWindow<UIHideOptionDetailWindow>()->ShowWindow(center->tasks[0], center, {});
    EXPECT_FALSE(center->tasks[0]->redPoint->State());
    UI::Get()->GetWindow<UIHideOptionDetailWindow>()->Hide();

    // The task window was left open with three rows, so a center with one task must hide the other
    // two.
    Center({{1, 1}}, 0);
    EXPECT_EQ(Open()->VisibleRows(), 1);
}

// Three rows once sat over 230 empty units of a list kept for more; a long list still stops at that height and scrolls.
TEST_F(StoryTasksTest, TheListEndsUnderItsLastRowUntilItMustScroll) {
    constexpr float KeptHeight = 760;
    // One and three rows fit, so the list is as high as its content. Eight need more than the kept
    // 760, so the list stops there and the content reaches beyond it.
    for (const int rows : {1, 3, 8}) {
        List<List<int>> tasks;
        for (int i = 0; i < rows; ++i) tasks.push_back({i + 1, 1});
        Center(tasks, 0);
        const auto window = Open();
        const Ref<Node> list = window->GetNode()->FindDescendant("scrollView");
        const Ref<Node> content = window->GetNode()->FindDescendant("content");
        ASSERT_TRUE(list && content);
        const float shown = list->Size().y, needed = content->Size().y;
        if (rows < 8) {
            EXPECT_NEAR(shown, needed, 1) << rows << " rows";
        } else {
            EXPECT_NEAR(shown, KeptHeight, 1);
            EXPECT_GT(needed, shown + 1);
        }
    }
}

TEST_F(StoryTasksTest, TheFlyOutShowsTheFirstEntryOfAnAward) {
    // A bar separates entries and a comma the numbers within one. An entry with a single number is
    // no award, and it gives an empty list just as empty text does.
    EXPECT_EQ(UIHideOptionRewardPanel::FirstAwardEntry("2,30|3,5"), (List<int>{2, 30}));
    EXPECT_EQ(UIHideOptionRewardPanel::FirstAwardEntry("2,30"), (List<int>{2, 30}));
    EXPECT_TRUE(UIHideOptionRewardPanel::FirstAwardEntry("2").empty());
    EXPECT_TRUE(UIHideOptionRewardPanel::FirstAwardEntry("").empty());
}

TEST_F(StoryTasksTest, AHiddenOptionsRewardRisesOverTheReaderAndIsCreditedOnce) {
    UI::Get()->ShowWindow<UIBookActivityFloatWindow>();
    Settle();
    // The balance is read first, so the check holds whatever the test starts with.
    const int diamonds = UserData().GetDiamond();
    LogicMgr::Get()->m_HideOptionTaskLogic->ShowHideOptionReward("1,30|3,5", 0);
    RunFrames(2);
    EXPECT_TRUE(Shows("+30"));
    EXPECT_FALSE(Shows("+5"));
    // The 30 diamonds are there while the fly-out still shows, so the credit does not wait for its
    // end. The second entry, with its 5, is not shown.
    EXPECT_EQ(UserData().GetDiamond(), diamonds + 30);
    RunSeconds(2);
    EXPECT_FALSE(Shows("+30"));
}

} // namespace
} // namespace Zandrel
