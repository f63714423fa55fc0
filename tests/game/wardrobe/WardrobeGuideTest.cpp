/*
 * Drives the wardrobe guide through its saved progress: 0 before anything is due, 1 once the
 * reward or the pages have come up, 2 after the last page. One test reaches 1 by counting tracks,
 * the others start from CheckGuide, which calls back when the guide is done or has nothing to
 * show. The trigger count, page count and reward item come from a parameter table that a test can
 * rewrite before it acts. Progress and windows outlast a single step, so a loop over cases has to
 * clear them itself.
 */
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/WindowTest.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/wardrobe/WardrobeGuideLogic.h"
#include "game/wardrobe/windows/guide/UIWardrobeGuideWindow.h"

namespace Zandrel {
namespace {

class WardrobeGuide : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Params("3", "3");
    }
    static void Params(std::string_view trigger, std::string_view pages, std::string_view item = "300505") {
        const std::string itemRow = Concat("wardrobe_guide_item_id\t", item);
        const std::string triggerRow = Concat("wardrobe_guide_role_trigger_count\t", trigger);
        const std::string pagesRow = Concat("wardrobe_guide_count\t", pages);
        SetTable("wardrobe_param", {"Key\tValue", itemRow, triggerRow, pagesRow});
    }
    static WardrobeGuideLogic& Logic() { return *LogicMgr::Get()->m_WardrobeGuideLogic; }
    static int Progress() { return ISavedPrefs::GetInt(WardrobeGuideLogic::ProgressKey, 0, true); }
    static bool RewardShown() {
        const auto window = UI::Get()->FindWindow<UICongratulationsWindow>();
        // The window may be missing or still exist hidden, and both count as not shown.
        return window && window->IsVisible();
    }
    static Ref<UIWardrobeGuideWindow> Pages() { return UI::Get()->FindWindow<UIWardrobeGuideWindow>(); }
};

TEST_F(WardrobeGuide, ReadingBringsTheRewardOnceAtTheTriggerCount) {
    struct Case {
        std::string_view trigger;
        int finished;
        int tracks, rewardAt, count;
    };
    // With trigger 3 the fourth track adds nothing, so the count stays at 3. A finished guide does
    // not count at all: four tracks leave it at 0 and bring no reward.
    const Case cases[] = {{"3", 0, 4, 3, 3}, {"1", 0, 2, 1, 1}, {"3", 1, 4, 0, 0}};
    for (const Case& c : cases) {
        // The cases share the saved values and the window. A reward window left from the case
        // before would make the next one report its reward at track 1.
        ISavedPrefs::RemoveItem(WardrobeGuideLogic::ProgressKey, true);
        ISavedPrefs::RemoveItem(WardrobeGuideLogic::RoleCountKey, true);
        if (const auto window = UI::Get()->FindWindow<UICongratulationsWindow>()) UI::Get()->RemoveWindow(window);
        Params(c.trigger, "3");
        Logic().mWardrobeGuideFinished = c.finished;
        int rewardAt = 0;
        for (int track = 1; track <= c.tracks; ++track) {
            Logic().RoleTrack();
            if (!rewardAt && RewardShown()) rewardAt = track;
        }
        EXPECT_EQ(rewardAt, c.rewardAt) << "trigger " << c.trigger << ", finished " << c.finished;
        EXPECT_EQ(Logic().GetRoleCount(), c.count);
        EXPECT_EQ(Progress(), c.rewardAt ? 1 : 0);
    }
}

// The reward window is the rewards' own; without a reward item the pages come at once.
TEST_F(WardrobeGuide, TheLobbyShowsThePagesAndTheLastPageFinishesOnce) {
    Params("3", "3", "0");
    int done = 0;
    Logic().CheckGuide({this, [&] { ++done; }});
    Settle();
    ASSERT_TRUE(Pages() && Pages()->IsVisible());
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(Shows("^text_wardrobe_guide_1"));
    EXPECT_TRUE(Shows("^text_usage_next"));
    // Three pages need three taps: two lead to page 3, where the label changes, and the third
    // closes the guide and calls back.
    Tap("UIWardrobeGuideWindow/btnNext");
    Tap("UIWardrobeGuideWindow/btnNext");
    EXPECT_TRUE(Shows("^text_wardrobe_guide_3"));
    EXPECT_TRUE(Shows("^text_ok"));
    EXPECT_EQ(done, 0);
    Tap("UIWardrobeGuideWindow/btnNext");
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(Logic().mWardrobeGuideFinished, 1);
    EXPECT_FALSE(Pages()->IsVisible());

    // There is no wait here, so the callback has to come before CheckGuide returns.
    Logic().CheckGuide({this, [&] { ++done; }});
    EXPECT_EQ(done, 2) << "a finished guide shows nothing";
}

TEST_F(WardrobeGuide, APageThatWasDueShowsAgainAndOnePageFinishesAtTheFirstTap) {
    Params("3", "1");
    // Progress 1 means the reward has had its turn, so the pages come without it although the
    // table still names item 300505.
    ISavedPrefs::SetInt(WardrobeGuideLogic::ProgressKey, 1, true);
    int done = 0;
    Logic().CheckGuide({this, [&] { ++done; }});
    Settle();
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(Shows("^text_usage_next")) << "the only page keeps the usual label";
    EXPECT_FALSE(Shows("^text_ok"));
    Tap("UIWardrobeGuideWindow/btnNext");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Progress(), 2);
}

} // namespace
} // namespace Zandrel
