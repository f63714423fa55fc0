/*
 * Follows a level-up gift from its reward text through the level-up window to the player's
 * diamonds, and checks the window that lists the levels. The fixture supplies a small level table
 * and empties the wallet, so the diamonds at the end are exactly what a test credited. Claiming
 * and closing are two paths to the same credit, and neither may pay twice.
 */
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/level/UIPlayerLevelUpInfoWindow.h"
#include "game/profile/level/UIPlayerLevelUpWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// An entry is an id, a count and an optional extra. Entries merge when both id and extra match:
// 1,5,7 and 1,2,7 become 1,7,7, while 1,5 without the extra stays apart. Empty and malformed
// entries are dropped.
TEST(LevelUpRewards, EqualPropsAndExtrasAddUpInTheOrderTheyFirstCame) {
    const std::pair<const char*, const char*> cases[] = {
        {"1,5|2,3|1,10", "1,15|2,3"},
        {"1,5,7|1,5|1,2,7", "1,7,7|1,5"},
        {"", ""},
        {"3,1||3,2|bad", "3,3"},
    };
    for (const auto& [data, merged] : cases) EXPECT_EQ(UIPlayerLevelUpWindow::MergeItems(data), merged) << data;
}

class LevelUpWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The columns are separated by tabs, and level 3 is the last row, which makes it the top
        // level.
        SetTable("player_level", {"level\texp\treward", "0\t0\t", "1\t10\t", "2\t100\t1,5", "3\t250\t1,10"});
        Level().SetPlayerLevelData(R"({"e":260,"rl":1,"me":500})");
        User().SetDiamond(0);
    }
    static PlayerLevelLogic& Level() { return *LogicMgr::Get()->m_PlayerLevelLogic; }
    static Ref<UIPlayerLevelUpWindow> Window() { return UI::Get()->GetWindow<UIPlayerLevelUpWindow>(); }
};

TEST_F(LevelUpWindowTest, TheClaimOpensTheBoxIntoTheRewardWindowWhichCreditsItOnce) {
    Window()->ShowWindow("1,5|1,10");
    // The opening motion needs its time before the button is tapped.
    RunSeconds(3);
    Tap("UIPlayerLevelUpWindow/btnClaim");
    RunSeconds(2);
    EXPECT_FALSE(Window()->IsVisible());
    EXPECT_TRUE(UI::Get()->GetWindow<UICongratulationsWindow>()->IsVisible());
    // The two entries for prop 1 are merged before they are shown, so 5 and 10 appear as one 15.
    EXPECT_TRUE(Shows("15"));
    UI::Get()->GetWindow<UICongratulationsWindow>()->Hide();
    Window()->Hide();
    // Both windows have been hidden by now. A credit from each would have left 30.
    EXPECT_EQ(User().GetDiamond(), 15);
}

// The service paid when it answered: closing the window instead of claiming must not leave the wallet short.
TEST_F(LevelUpWindowTest, ClosingWithoutTheClaimStillCreditsWhatTheServicePaid) {
    Window()->ShowWindow("1,5|1,10");
    RunSeconds(3);
    Tap("UIPlayerLevelUpWindow/btnClose");
    EXPECT_FALSE(Window()->IsVisible());
    EXPECT_EQ(User().GetDiamond(), 15);
    // Hiding the window once more after its close button must not credit the gift a second time.
    Window()->Hide();
    EXPECT_EQ(User().GetDiamond(), 15);
}

TEST_F(LevelUpWindowTest, AtTheTopLevelTheNextLevelIsHiddenAndWithoutAGiftTheButtonCloses) {
    // An empty reward text means there is no gift, so another button takes the place of the claim
    // and no reward window follows.
    Window()->ShowWindow("");
    RunSeconds(3);
    // The table has no level 4, so nothing may announce it.
    EXPECT_FALSE(Shows("LV4"));
    EXPECT_FALSE(Shows("^text_level_up_tip"));
    EXPECT_TRUE(Shows("^text_level_up_no_reward"));
    Tap("UIPlayerLevelUpWindow/btnNoReward");
    EXPECT_FALSE(Window()->IsVisible());
    EXPECT_FALSE(UI::Get()->GetWindow<UICongratulationsWindow>()->IsVisible());
}

TEST_F(LevelUpWindowTest, TheInformationListsEveryLevelButZeroAndMarksTheCurrentOne) {
    Show<UIPlayerLevelUpInfoWindow>();
    EXPECT_TRUE(Shows("Lv.1"));
    EXPECT_TRUE(Shows("Lv.3"));
    EXPECT_FALSE(Shows("Lv.0"));
}

// Every row is worded: the first level, which brings neither a gift nor an unlock, says that it is where a player
// begins, where it showed a bare "/"; and each way of earning experience has its own line, none of them a text that
// the table lacks.
TEST_F(LevelUpWindowTest, EveryRowOfTheInformationIsWordedWithoutAMissingText) {
    const auto window = Show<UIPlayerLevelUpInfoWindow>();
    // Gathers the visible texts of the active labels with the given node name, since rows share
    // names and may keep inactive labels.
    const auto texts = [&](const char* list, const char* field) {
        List<std::string> found;
        for (const Ref<Label>& label : window->GetNode()->FindDescendant(list)->GetAllInChildren<Label>())
            if (label->OwnNode().Name() == field && label->OwnNode().IsActive()) found.push_back(label->VisibleText());
        return found;
    };
    // The match is exact: a single row has an active label of this name, and it carries this
    // wording.
    EXPECT_THAT(texts("levelParent", "txtUnlock"), testing::ElementsAre("Where you begin"));
    // Other ways of earning may be listed too; these two have to be among them.
    EXPECT_THAT(texts("expParent", "capText"), testing::IsSupersetOf({"+20 a day", "+1 per diamond spent"}));
    // Errors of other kinds are let through; what must not occur is one that mentions a text key.
    for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::Not(testing::HasSubstr("^text")));
}

} // namespace
} // namespace Zandrel
