/*
 * Exercises the side navigation panel that slides over the lobby: how it closes, what it leaves
 * behind, its red dots, its guest tip and the windows it opens. While it is open, a flag in
 * LobbyLogic stops the exposure checks, and the panel has to clear that flag however it ends. The
 * tests set the flag themselves before showing the panel, since they do not go through the menu
 * button. Closing takes time, so they run a second or more before they expect a window to be gone.
 */
#include "engine/canvas/text/Label.h"
#include "engine/gfx/InputQueue.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/ERedDotType.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/ReddotTrans.h"
#include "game/lobby/navigation/UINavigationPopupWindow.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ELoginType.h"
#include "game/settings/UILanguageSetWindow.h"
#include "game/settings/UISettingsWindow.h"
#include "game/shop/UIRShopWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/dialogs/UICommonTipWindow.h"

namespace Zandrel {
namespace {

// The packed content is installed on top of the usual window setup, before any panel is shown.
class NavigationPopup : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
    }
};

TEST_F(NavigationPopup, TheBackKeySlidesItOutAndTheExposureChecksResume) {
    LogicMgr::Get()->m_LobbyLogic->SetIsStopVisibleCheck(true);
    const auto panel = Show<UINavigationPopupWindow>();
    RunSeconds(0.5f);
    PressBack();
    // Right after the press the panel is still visible, because it slides out instead of
    // vanishing; a second later it has to be gone.
    EXPECT_TRUE(panel->IsVisible());
    RunSeconds(1);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(LogicMgr::Get()->m_LobbyLogic->GetIsStopVisibleCheck());
}

/// Presses that come in one frame are each for the window that the one before uncovers, once it has gone, at once as a
/// tip does or sliding out as a shop does; one more than there are windows is given to none.
TEST_F(NavigationPopup, EachBackPressOfAFrameClosesTheWindowUncoveredByTheOneBefore) {
    // Stored as functions so that every round opens its window afresh, and returned as plain
    // UIWindow so that both kinds fit one loop.
    const std::function<Ref<UIWindow>()> overs[] = {
        [this] { return Show<UICommonTipWindow>().As<UIWindow>(); },
        [this] { return Show<UIRShopWindow>().As<UIWindow>(); },
    };
    for (const auto& showOver : overs)
        for (const int presses : {1, 2, 3}) {
            // The panel is shown first so that it lies beneath, and it is the window uncovered
            // when the other one closes.
            const auto panel = Show<UINavigationPopupWindow>();
            const Ref<UIWindow> over = showOver();
            SCOPED_TRACE(Format("{} presses over {}", presses, over->windowName));
            RunSeconds(1);
            // All presses are queued before a frame runs, so they arrive together in the same one.
            for (int press = 0; press < presses; ++press) InputQueue::PushBack();
            RunSeconds(2);
            EXPECT_FALSE(over->IsVisible());
            // One press closes the upper window alone. Two close the panel as well, and with three
            // the last finds nothing left and must do no harm.
            EXPECT_EQ(panel->IsVisible(), presses == 1);
            // After a single press the panel is still open, so it is put away before the next
            // round starts.
            panel->Hide();
            RunSeconds(2);
        }
}

TEST_F(NavigationPopup, APanelThatEndsWithItsSceneLetsTheExposureChecksResume) {
    // As the menu button opens it.
    LogicMgr::Get()->m_LobbyLogic->SetIsStopVisibleCheck(true);
    // No back press and no Hide follow here: the panel's node is destroyed while it is fully open.
    const auto panel = Show<UINavigationPopupWindow>();
    RunSeconds(0.5f);
    ASSERT_TRUE(panel->IsVisible());
    // A language change ends the scene with the panel still open.
    panel->OwnNode().Destroy();
    RunFrames(2);
    // The flag lives in LobbyLogic and outlasts the panel, so if it stayed set, the checks would
    // still be stopped once the panel is gone.
    EXPECT_FALSE(LogicMgr::Get()->m_LobbyLogic->GetIsStopVisibleCheck());
}

TEST_F(NavigationPopup, AGuestReadsTheWholeBindingGiftTipInEveryLanguage) {
    // The tip is expected for a guest login, so the login type is set before the first panel is
    // shown.
    User().m_iLoginType = int(ELoginType::Guest);
    for (const ELanguageType language : {ELanguageType::EN, ELanguageType::SP, ELanguageType::FR, ELanguageType::GE,
                                         ELanguageType::PO, ELanguageType::RU, ELanguageType::ID}) {
        // The language is changed before each showing, so the panel has to take up the new text
        // every time it opens.
        User().m_curLanguage.SetValue(language);
        const auto panel = Show<UINavigationPopupWindow>();
        RunSeconds(0.5f);
        const Ref<Node> tip = panel->GetNode()->FindDescendant("rewardTip");
        ASSERT_TRUE(tip->IsActive());
        const Ref<Label> words = tip->GetInChildren<Label>();
        // Text length differs by language, so the label itself is asked whether its words
        // overflow; the text is printed to show which one did.
        EXPECT_FALSE(words->Overflows()) << words->Text();
        panel->Hide();
    }
}

TEST_F(NavigationPopup, ACountOfNoneHidesTheDotAndWritesZero) {
    const auto panel = Show<UINavigationPopupWindow>();
    const Ref<Node> mail = panel->GetNode()->FindDescendant("btnMail");
    panel->SetRedDot(ERedDotType::NavigationMessage, 3);
    // The dot is looked up with inactive nodes included, because it may be off. The label is kept,
    // since the same one is read again after the count drops to 0.
    const Ref<Label> count = mail->GetInChildren<ReddotTrans>(true)->count();
    EXPECT_EQ(count->Text(), "3");
    EXPECT_TRUE(mail->GetInChildren<ReddotTrans>(true)->GetNode()->IsActiveSelf());
    panel->SetRedDot(ERedDotType::NavigationMessage, 0);
    // The number is written even though the dot is hidden, so an old 3 cannot reappear with it
    // later.
    EXPECT_EQ(count->Text(), "0");
    EXPECT_FALSE(mail->GetInChildren<ReddotTrans>(true)->GetNode()->IsActiveSelf());
    // A dot that the panel lacks is ignored.
    panel->SetRedDot(ERedDotType::LobbyProfile, 1);
}

TEST_F(NavigationPopup, TheLanguageSettingsAndLoginEntriesOpenTheirWindows) {
    const auto panel = Show<UINavigationPopupWindow>();
    // Takes any window type and checks that it was found before asking whether it is visible, so a
    // window that never opened fails the test without a crash.
    const auto shown = [](auto window) { return window && window->IsVisible(); };
    panel->OnClickLanguage();
    Settle();
    EXPECT_TRUE(shown(UI::Get()->FindWindow<UILanguageSetWindow>()));
    panel->OnClickSettings();
    Settle();
    EXPECT_TRUE(shown(UI::Get()->FindWindow<UISettingsWindow>()));
    panel->OnClickLogin();
    Settle();
    EXPECT_TRUE(shown(UI::Get()->FindWindow<UILoginWindow>()));
}

} // namespace
} // namespace Zandrel
