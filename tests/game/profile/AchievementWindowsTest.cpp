#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ETaskKey.h"
#include "game/activities/UITaskCenterWindow.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/achievements/UIAchievementDetailWindow.h"
#include "game/profile/achievements/UIAchievementEquipedWindow.h"
#include "game/profile/achievements/UIAchievementFloatingPanel.h"
#include "game/profile/achievements/UIAchievementNewWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

/// Premium choices count from the record's own progress, so the fixture decides what is reached.
class AchievementWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetTable("achievement_new", {"achievementId\tachievementType\tcondition\treward\ticon\ticonStep",
                                     "1\t6\t1,5,10\t1,1;1,2;1,3\tchoices\t0", "2\t6\t1,5\t1,4;0\tchoices\t0",
                                     "3\t6\t1,2\t1,5;1,6\tchoices\t0", "4\t6\t1\t1,7\tchoices\t0"});
    }
    static AchievementLogic& Logic() { return *LogicMgr::Get()->m_AchievementLogic; }
    static Shared<DataUserAchievement> Record(int id) {
        return Logic().GetDataUserAchievementList().Find([id](const auto& r) { return r->id == id; });
    }
};

TEST_F(AchievementWindowsTest, ClaimableComesFirstThenRunningThenCompleteWhateverTheIds) {
    // 1 is complete, 2 runs with nothing to claim, 3 has a stage to claim; 4 too, and the lower id goes first.
    Logic().ParseInfo(R"({"p":{"1":10,"2":2,"3":2,"4":1},"s":{"1":3,"2":1,"3":1,"4":0}})");
    List<int> order;
    for (const auto& record : UIAchievementNewWindow::Sorted(Logic().GetDataUserAchievementList()))
        order.push_back(record->id);
    EXPECT_EQ(order, (List<int>{3, 4, 2, 1}));
}

// A stage without a reward reads "Done" on its button only once it is reached; before, as at 0/1, it reads as not
// reached, and the button stays muted.
TEST_F(AchievementWindowsTest, AStageWithoutARewardReadsDoneOnlyOnceReached) {
    InstallPackedContent();
    SetTable("achievement_new",
             {"achievementId\tachievementType\tcondition\treward\ticon\ticonStep", "1\t6\t1\t0\tchoices\t0"});
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    centre->ShowWindow();
    Settle();
    Tap("UITaskCenterWindow/imgAchievementToggle");
    Settle();
    struct Case {
        int progress;
        const char* words;
    };
    for (const Case& c : {Case{0, "Not reached yet"}, Case{1, "Done"}}) {
        Logic().ParseInfo(Concat(R"({"p":{"1":)", c.progress, R"(},"s":{"1":0}})"));
        centre->GetNode()->GetInChildren<UIAchievementNewWindow>()->RefreshShow();
        Settle();
        const Ref<UIAchievementNewItem> row = centre->GetNode()->GetInChildren<UIAchievementNewItem>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->OwnNode().FindDescendant("txtButton")->Get<Label>()->VisibleText(), c.words)
            << c.progress << "/1";
    }
}

TEST_F(AchievementWindowsTest, AClaimOfTheLastStageSettlesOnItWithTheClaimedButton) {
    Logic().ParseInfo(R"({"p":{"3":2},"s":{"3":1}})");
    const auto detail = UI::Get()->GetWindow<UIAchievementDetailWindow>();
    detail->ShowWindow(Record(3));
    Settle();
    EXPECT_EQ(detail->CurIndex(), 1);
    EXPECT_TRUE(Shows("2/2"));

    GetAchievementNewRewardReq req;
    req.achievementId = 3;
    req.step = 2;
    GetAchievementNewRewardRes res;
    res.awardStr = "1,6";
    User().SetDiamond(0);
    Logic().HandleGetAchievementReward(res, req);
    UI::Get()->GetWindow<UICongratulationsWindow>()->Hide();
    RunSeconds(4);
    EXPECT_EQ(User().GetDiamond(), 6);
    EXPECT_EQ(detail->CurIndex(), 1);
    EXPECT_TRUE(Shows("^text_claimed"));
    EXPECT_FALSE(Shows("^text_achievement_locked"));
}

TEST_F(AchievementWindowsTest, AStageAheadShowsItsTargetLockedAndTheCurrentOneOffersTheClaim) {
    Logic().ParseInfo(R"({"p":{"1":6},"s":{"1":1}})");
    const auto detail = UI::Get()->GetWindow<UIAchievementDetailWindow>();
    detail->ShowWindow(Record(1));
    Settle();
    EXPECT_EQ(detail->CurIndex(), 1);
    EXPECT_TRUE(Shows("5/5"));
    detail->OnClickIcon(2);
    Settle();
    EXPECT_TRUE(Shows("6/10"));
    EXPECT_TRUE(Shows("^text_achievement_locked"));
}

// Up to five stages sit centred; from six on the strip scrolls, the stage before the current one at the view's start.
TEST_F(AchievementWindowsTest, ALongStripOfStagesScrollsToTheStageBeforeTheCurrentOne) {
    SetTable("achievement_new", {"achievementId\tachievementType\tcondition\treward\ticon\ticonStep",
                                 "1\t6\t1,2,3,4,5\t0\tchoices\t0", "2\t6\t1,2,3,4,5,6,7\t0\tchoices\t0"});
    const struct {
        int id, step;
        bool scrolls;
        int stagesBefore;
    } cases[] = {{1, 3, false, 0}, {2, 0, true, 0}, {2, 1, true, 0}, {2, 3, true, 2}};
    // As wide as the stage template.
    constexpr float StageWidth = 180;
    const auto detail = UI::Get()->GetWindow<UIAchievementDetailWindow>();
    for (const auto& one : cases) {
        Logic().ParseInfo(Format(R"({{"p":{{"{0}":{1}}},"s":{{"{0}":{1}}}}})", one.id, one.step));
        detail->ShowWindow(Record(one.id));
        Settle();
        EXPECT_EQ(detail->StripScrolls(), one.scrolls) << one.id << " at " << one.step;
        EXPECT_FLOAT_EQ(detail->StripOffset(), float(one.stagesBefore) * StageWidth) << one.id << " at " << one.step;
    }
}

TEST_F(AchievementWindowsTest, AFollowOfTheOfficialAccountRedrawsTheDetailFromItsFirstStageOnceItSettles) {
    Logic().ParseInfo(R"({"p":{"1":6},"s":{"1":1}})");
    const auto detail = UI::Get()->GetWindow<UIAchievementDetailWindow>();
    detail->ShowWindow(Record(1));
    Settle();
    detail->OnClickIcon(2);
    Logic().HandleAchievementFollowingOfficial({}, {});
    RunSeconds(2.5f);
    EXPECT_EQ(detail->CurIndex(), 2) << "not yet";
    RunSeconds(1);
    EXPECT_EQ(detail->CurIndex(), 0);
    // Once: a later choice stays.
    detail->OnClickIcon(2);
    RunSeconds(4);
    EXPECT_EQ(detail->CurIndex(), 2);
}

// In French several names are longer than their cells: each is set smaller to show whole, never cut short.
TEST_F(AchievementWindowsTest, TheWornWindowShowsEveryNameWholeInItsCell) {
    User().m_curLanguage.SetValue(ELanguageType::FR);
    Logic().ParseInfo(R"({"p":{"1":10,"2":2,"3":2,"4":1},"s":{"1":3,"2":1,"3":1,"4":1}})");
    const auto window = UI::Get()->GetWindow<UIAchievementEquipedWindow>();
    window->Show();
    Settle();
    int names = 0;
    for (const Ref<Label>& label : window->OwnNode().GetAllInChildren<Label>()) {
        if (label->OwnNode().Name() != "txtTitle" || label->VisibleText().empty()) continue;
        ++names;
        EXPECT_FALSE(label->Overflows()) << label->VisibleText();
    }
    EXPECT_GE(names, 4);
}

// In Russian "Signed and Sealed" is wider than its column: it wraps and its row grows to hold it, where it ended in an
// ellipsis; each bar is filled to its share of the track, where a row filled before the list had laid it out kept an
// empty bar at 20/20.
TEST_F(AchievementWindowsTest, TheListShowsEveryNameWholeInARowThatHoldsItAndEachBarFilledToItsShare) {
    InstallPackedContent();
    User().m_curLanguage.SetValue(ELanguageType::RU);
    SetTable("achievement_new", {"achievementId\tachievementType\tcondition\treward\ticon\ticonStep",
                                 "1\t6\t20\t1,3\tchoices\t0", "5\t6\t4\t1,5\tchoices\t0"});
    Logic().ParseInfo(R"({"p":{"1":20,"5":1},"s":{"1":0,"5":0}})");
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    centre->ShowWindow();
    Settle();
    Tap("UITaskCenterWindow/imgAchievementToggle");
    Settle();
    const float shares[] = {1, 0.25f};
    int rows = 0;
    for (const Ref<UIAchievementNewItem>& item : centre->GetNode()->GetAllInChildren<UIAchievementNewItem>()) {
        if (!item->OwnNode().IsActive()) continue;
        ASSERT_LT(rows, 2);
        const Node& row = item->OwnNode();
        const Ref<Node> name = row.FindDescendant("txtName"), bar = row.FindDescendant("imgProgressBottom");
        EXPECT_FALSE(name->Get<Label>()->Overflows()) << name->Get<Label>()->VisibleText();
        EXPECT_GE(name->WorldRect().min.y, row.WorldRect().min.y) << name->Get<Label>()->VisibleText();
        EXPECT_GE(bar->WorldRect().min.y, row.WorldRect().min.y) << name->Get<Label>()->VisibleText();
        EXPECT_NEAR(row.FindDescendant("imgProgress")->Size().x, bar->Size().x * shares[rows], 1)
            << name->Get<Label>()->VisibleText();
        ++rows;
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(AchievementWindowsTest, StagesReachedWhileReadingFloatOneAfterAnotherSixSecondsApart) {
    Logic().ParseInfo("");
    const auto floats = UI::Get()->ShowWindow<UIBookActivityFloatWindow>();
    Settle();
    const auto panel = floats->GetNode()->GetInChildren<UIAchievementFloatingPanel>();
    ASSERT_TRUE(panel);
    const Ref<Group> shield = panel->GetNode()->Find("shield")->Get<Group>();
    // All four count premium choices: the first shows at once and the rest wait their turns.
    Logic().UpdateProgress(int(ETaskKey::SelectPaymentOptionsKey), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(panel->Queued(), 3);
    EXPECT_FLOAT_EQ(shield->Alpha(), 1);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(shield->Alpha(), 0);
    EXPECT_EQ(panel->Queued(), 3);
    RunSeconds(1.2f);
    EXPECT_EQ(panel->Queued(), 2);
    RunSeconds(6);
    EXPECT_EQ(panel->Queued(), 1);
    RunSeconds(20);
    EXPECT_EQ(panel->Queued(), 0);
    EXPECT_FLOAT_EQ(shield->Alpha(), 0);
}

} // namespace
} // namespace Zandrel
