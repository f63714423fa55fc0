/*
 * These tests check the invite windows in two ways. The static helpers for the progress line,
 * reward strings and nicknames are called directly with literal values, no window needed. The
 * window tests build a server answer or a friend list in code, pass it to RefreshData and read
 * back the state, the clipboard or the labels on screen. The guest entry test works on the shared
 * user data and the saved preferences instead, and the title test repeats one refresh per
 * language.
 */
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigInvite.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/social/invite/InviteCodeLogic.h"
#include "game/social/invite/UIInviteCodeWindow.h"
#include "game/social/invite/UIInviteFriendWindow.h"
#include "game/social/invite/UIInviteWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

// The fifth argument is the number of friends beyond the previous milestone, the sixth the length
// of the step, and the last the width reached so far. Each result feeds the next call, so the
// calls must go in milestone order.
TEST(InviteLineTest, EachSegmentGrowsByTheShareOfItsStepThatIsReached) {
    // Milestones at 1, 3 and 5 with 4 friends, items 100 wide: 150 + 200 + half of 350.
    float line = UIInviteWindow::CaculateLineWidth(true, false, 100, 100, 4 - 0, 1 - 0, 0);
    // Four friends against a step of one count as one full share, so the segment stops at 150
    // instead of growing to 600.
    EXPECT_FLOAT_EQ(line, 150);
    line = UIInviteWindow::CaculateLineWidth(false, false, 100, 100, 4 - 1, 3 - 1, line);
    // Three friends of a step of two again fill the whole segment: 150 + 200 = 350.
    EXPECT_FLOAT_EQ(line, 350);
    line = UIInviteWindow::CaculateLineWidth(false, true, 100, 100, 4 - 3, 5 - 3, line);
    // One friend of a step of two adds half of 350, so 350 + 175 = 525.
    EXPECT_FLOAT_EQ(line, 525);
    EXPECT_FLOAT_EQ(UIInviteWindow::CaculateLineWidth(true, false, 100, 100, 0, 1, 0), 0) << "none invited";
    // A negative share must not take width back: unclamped, -2 of 2 would turn 40 into -160.
    EXPECT_FLOAT_EQ(UIInviteWindow::CaculateLineWidth(false, false, 100, 100, -2, 2, 40), 40) << "not begun";
}

TEST(InviteLineTest, RewardStringsAndNamesReadAsShown) {
    const List<SimpleItem> rewards = UIInviteWindow::FormatRewardList("1,50|102,2");
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards[0].id, 1);
    EXPECT_EQ(rewards[0].num, 50);
    EXPECT_EQ(rewards[1].id, 102);
    EXPECT_TRUE(UIInviteWindow::FormatRewardList("").empty());

    const std::string thirteen = "Thirteen char";
    EXPECT_EQ(UIInviteFriendItem::GetNickName(thirteen), thirteen);
    // The limit is thirteen characters before the dots, so a name of fourteen comes out as
    // sixteen.
    EXPECT_EQ(UIInviteFriendItem::GetNickName(thirteen + "s"), thirteen + "...");
    EXPECT_EQ(UIInviteFriendItem::GetNickName(std::nullopt), "");
    // A pair that the cut would halve goes whole to the rest.
    EXPECT_EQ(UIInviteFriendItem::GetNickName(std::string(12, 'a') + "\U0001F600b"), std::string(12, 'a') + "...");
}

class InviteWindowTest : public WindowTest {
protected:
    // Only the invited count and the claimed ids vary between tests. The designated initializers
    // must keep the order in which InviteGetRoleInfoRes declares its fields.
    static InviteGetRoleInfoRes Info(int inviteNum, const std::string& claimed) {
        return {.inviteCode = "ABCD2345",
                .inviteId = 10000001,
                .gotReward = "{\"1\":2}",
                .rewardCount = "{\"1\":2}",
                .inviteNum = inviteNum,
                .inviteRewardIds = claimed};
    }
};

TEST_F(InviteWindowTest, ClaimedMilestonesReadTheSameWithOrWithoutBrackets) {
    const Ref<UIInviteWindow> window = Show<UIInviteWindow>();
    for (const char* claimed : {"[1,2]", "1,2"}) {
        window->RefreshData(Info(4, claimed));
        const auto& items = window->Milestones();
        // An assertion that stops the test, because the lines below index up to the third
        // milestone.
        ASSERT_GE(items.Count(), 3);
        EXPECT_TRUE(items[0]->Got() && items[1]->Got()) << claimed;
        EXPECT_FALSE(items[2]->Got()) << claimed;
        EXPECT_FALSE(items[2]->CanGet()) << "five friends, four invited, " << claimed;
        // CanGet stays true for a milestone already claimed: it tells that enough friends have
        // joined, not that a reward is still waiting. Code that offers a claim has to look at Got
        // as well.
        EXPECT_TRUE(items[1]->CanGet()) << claimed;
    }
}

TEST_F(InviteWindowTest, CopyingPutsTheCodeOnTheClipboardUpToTheLimit) {
    const Ref<UIInviteWindow> window = Show<UIInviteWindow>();
    InputQueue::SetClipboard("");
    window->RefreshData(Info(99, "[]"));
    window->OnCopyCodeClick();
    EXPECT_EQ(InputQueue::Clipboard(), "ABCD2345");
    InputQueue::SetClipboard("");
    // The limit is met at 100, not passed: 99 still copies, and 100 brings the alert instead.
    window->RefreshData(Info(100, "[]"));
    window->OnCopyCodeClick();
    EXPECT_EQ(InputQueue::Clipboard(), "");
    const Ref<UIAlertWindow> alert = UI::Get()->FindWindow<UIAlertWindow>();
    EXPECT_TRUE(alert && alert->IsVisible()) << "the limit is told";
}

// Rows beyond a shorter list would show friends whose accounts are gone, over the end tip.
TEST_F(InviteWindowTest, AShorterFriendListHidesTheRowsBeyondIt) {
    const Ref<UIInviteFriendWindow> window = Show<UIInviteFriendWindow>();
    // The longer list has to come first, so that the second refresh finds rows left over to hide.
    window->RefreshData({{.userId = 1, .nickName = "Ann", .inviteTime = 1},
                         {.userId = 2, .nickName = "Bea", .inviteTime = 2},
                         {.userId = 3, .nickName = "Cal", .inviteTime = 3}});
    EXPECT_EQ(window->ShownRows(), 3);
    window->RefreshData({{.userId = 2, .nickName = "Bea", .inviteTime = 2}});
    Settle();
    EXPECT_EQ(window->ShownRows(), 1);
    EXPECT_FALSE(Shows("Cal"));
}

TEST_F(InviteWindowTest, TheCodeEntryIsForANewGuestAndLosesItsDotOnceOpened) {
    auto& user = UserData();
    user.m_iLoginType = int(ELoginType::Guest);
    user.isInvited = 0;
    // The first row is the one accepted guest; the others each break one condition. Day 6 still
    // counts as new and day 7 does not, login type 7 is refused where 5 passes, and an invited
    // player is out even on day 1.
    const struct {
        int loginDays, loginType, invited;
        bool shown;
    } cases[] = {{6, 5, 0, true}, {7, 5, 0, false}, {1, 7, 0, false}, {1, 5, 1, false}};
    for (const auto& c : cases) {
        user.m_iLoginDays = c.loginDays;
        user.m_iLoginType = c.loginType;
        user.isInvited = c.invited;
        EXPECT_EQ(InviteCodeLogic::IsNewGuest(), c.shown) << c.loginDays << " " << c.loginType << " " << c.invited;
    }
    InviteCodeLogic logic;
    // The loop has left the user as an invited one, for whom IsNewGuest is false, yet the dot is
    // still due. The dot does not follow from that check, so a caller needs both.
    EXPECT_TRUE(logic.HaveRedPoint());
    Show<UIInviteCodeWindow>()->Refresh();
    EXPECT_FALSE(logic.HaveRedPoint());
    // The default of 1 is what an untouched device would read, so 0 proves that the refresh stored
    // a value.
    EXPECT_EQ(ISavedPrefs::GetInt(InviteCodeLogic::RedPointKey, 1, true), 0);
}

// A task's title takes a second line rather than shrinking: the Russian "Друг присоединяется по вашему коду" was set
// at about two thirds of the size of the title below it.
TEST_F(InviteWindowTest, TaskTitlesKeepTheirSizeInEveryLanguage) {
    InstallPackedContent();
    const Ref<UIInviteWindow> window = Show<UIInviteWindow>();
    for (const ELanguageType language : {ELanguageType::EN, ELanguageType::SP, ELanguageType::FR, ELanguageType::GE,
                                         ELanguageType::PO, ELanguageType::RU, ELanguageType::ID}) {
        User().m_curLanguage.SetValue(language);
        // The refresh after the language change fills the window again, so the labels measured
        // below belong to this language.
        window->RefreshData(Info(0, "[]"));
        Settle();
        int titles = 0;
        for (const Ref<Label>& label : window->GetNode()->GetAllInChildren<Label>()) {
            if (label->GetNode()->Name() != "tipsTxt") continue;
            ++titles;
            // The layout holds the size the text was really set at, the label the size it was
            // given; they differ once the text has been shrunk to fit.
            EXPECT_EQ(label->GetLayout().FontSize(), label->FontSize())
                << "\"" << label->VisibleText() << "\" is shrunk in language " << int(language);
            EXPECT_FALSE(label->Overflows()) << label->VisibleText();
        }
        // Without this count a renamed title node would leave the loop nothing to check, and the
        // test would pass.
        EXPECT_GE(titles, 2);
    }
}

} // namespace
} // namespace Zandrel
