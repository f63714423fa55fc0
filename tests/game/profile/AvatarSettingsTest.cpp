/*
 * Runs the avatar and frame settings window on packed content and checks what it shows against the
 * stored flags and the player's data. A fixture renews the player's data before a window is asked
 * for, so no state is carried over from an earlier login. The window tests show it, let its motion
 * finish, then read nodes by name, while the order of frames and avatars is read from static
 * functions without showing anything.
 */
#include "engine/canvas/text/Label.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/avatar/UIAvatarDetailWindows.h"
#include "game/profile/avatar/UIAvatarSettingWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class AvatarSettings : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        DataCenter::Get()->RenewForLogin();
    }
    // Reads the dot's own active flag, so the answer doesn't depend on whether the nodes above it
    // are active.
    static bool DotShown(const Ref<UIAvatarSettingWindow>& window) {
        return window->GetNode()->FindDescendant("ToggleFrameRedPoint")->IsActiveSelf();
    }
};

TEST_F(AvatarSettings, ANewFrameLightsItsTabUntilItsDetailIsOpened) {
    // The flag's key is the frame's id written as text. Setting it marks frame 302 as new, and it
    // has to be set before the window is shown.
    ISavedPrefs::SetBool("302", true, true);
    const auto window = UI::Get()->GetWindow<UIAvatarSettingWindow>();
    window->ShowWindow(false, {});
    Settle();
    EXPECT_TRUE(DotShown(window));

    const auto frames = UIAvatarSettingWindow::SortedFrames();
    // The detail window takes the sorted list and a position in it, not a frame id, so 302 is
    // looked up first. In the order tested below it stands at 2.
    const auto at = std::find_if(frames.begin(), frames.end(), [](const auto& row) { return row->frameId == 302; });
    ASSERT_NE(at, frames.end());
    UI::Get()->GetWindow<UIHeadFrameDetailWindow>()->ShowWindow(frames, int(at - frames.begin()));
    Settle();
    EXPECT_FALSE(ISavedPrefs::GetBool("302", false, true));
    EXPECT_FALSE(LogicMgr::Get()->m_ProfileLogic->HasNewHeadFrame());
    // The stored flag and the logic's answer are clear once the detail has settled, but the dot in
    // the window behind is given another 1.5 seconds to follow.
    RunSeconds(1.5f);
    EXPECT_FALSE(DotShown(window));
    TakeErrors();
}

TEST_F(AvatarSettings, FramesAndAvatarsListThoseOwnedFirstThenById) {
    const auto frames = UIAvatarSettingWindow::SortedFrames();
    ASSERT_EQ(frames.Count(), 3);
    // Only the plain ring is free; the crown is locked and the roses are for sale.
    EXPECT_EQ(frames[0]->frameId, 300);
    EXPECT_EQ(frames[1]->frameId, 301);
    EXPECT_EQ(frames[2]->frameId, 302);
    int female = 0;
    const List<int> avatars = UIAvatarSettingWindow::SortedAvatars(female);
    EXPECT_EQ(avatars[0], 0);
    EXPECT_EQ(female, 3);
    // The ids rise from 0 to 605, then start again at 603: that break is where the owned avatars
    // end and the others begin.
    EXPECT_EQ(avatars, (List<int>{0, 601, 602, 605, 603, 604, 606}));
}

TEST_F(AvatarSettings, EachSectionFrameGrowsRoundItsAvatarsAndTheTabsMoveTheLineUnderThem) {
    const auto window = UI::Get()->GetWindow<UIAvatarSettingWindow>();
    window->ShowWindow(false, {});
    Settle();
    const Ref<Node> root = window->GetNode();
    for (const auto& [section, items] : {std::pair{"femalPanel", "femaleContent"}, {"malePanel", "maleContent"}}) {
        const Ref<Node> content = root->FindDescendant(items);
        EXPECT_GT(content->Size().y, 0) << items;
        EXPECT_FLOAT_EQ(root->FindDescendant(section)->Size().y, content->Size().y + 190) << section;
    }
    window->OnClcikAvatarFrame();
    RunSeconds(0.5f);
    EXPECT_FALSE(window->IsShowingAvatars());
    const Ref<Node> line = root->FindDescendant("uiTweenerLine");
    // The line glides to its tab, hence the half second before this and a tolerance of one unit in
    // place of an exact match.
    EXPECT_NEAR(line->Position().x, root->FindDescendant("imgFrameToggle")->Position().x, 1);
    window->OnClickGameAvatar();
    RunSeconds(0.5f);
    EXPECT_NEAR(line->Position().x, root->FindDescendant("imgAvatarToggle")->Position().x, 1);
}

// With its motion the bar waits for the window to arrive, follows the wallet, and slides out before the window goes.
TEST_F(AvatarSettings, TheOwnBarSlidesInAfterTheWindowAndOutBeforeItCloses) {
    const auto window = UI::Get()->GetWindow<UIAvatarSettingWindow>();
    int backs = 0;
    window->ShowWindow(true, {window, [&backs] { ++backs; }});
    const Ref<Node> bar = window->GetNode()->FindDescendant("uiTopPanel");
    const Ref<Node> content = bar->FindDescendant("content");
    EXPECT_FALSE(content->IsActiveSelf());
    Settle();
    EXPECT_TRUE(content->IsActiveSelf());

    UserData().SetDiamond(345);
    const Ref<Label> diamonds = bar->FindDescendant("labDiamondNum")->Get<Label>();
    EXPECT_EQ(diamonds->Text(), "345");

    window->OnClickClose();
    // Closing only starts the bar's way out, so the callback hasn't run yet. A second later it has
    // run exactly once.
    EXPECT_EQ(backs, 0);
    RunSeconds(1);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(content->IsActiveSelf());
}

} // namespace
} // namespace Zandrel
