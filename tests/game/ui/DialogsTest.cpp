/*
 * Drives real windows through the UI manager, the dialogs and the transitions, and checks what is
 * visible, on top, covered or still loaded afterwards. Tests tap nodes by path or text, or press
 * the back key, and then call Settle or run a set time before they look, since windows open and
 * close over several frames. Where a test leaves Settle out, the next step is meant to land in the
 * middle of a motion.
 */
#include "game/ui/dialogs/Dialogs.h"

#include "engine/canvas/Canvas.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/dialogs/UICommonTipWindow.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"
#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel {
namespace {

using Windows = WindowTest;

TEST_F(Windows, AnAlertShownWhileTheLastOneLeavesKeepsBothAnswers) {
    std::string answers;
    Dialogs::Alert("First", {this, [&] { answers += "yes1 "; }}, {this, [&] { answers += "no1 "; }});
    Settle();
    // With no Settle after this tap, the second alert is requested while the first is still on its
    // way out.
    Tap("UIAlertWindow/btnCancel");
    Dialogs::Alert("Second", {this, [&] { answers += "yes2"; }});
    Settle();
    // The second alert was given no answer for refusal. The back key must neither dismiss it nor
    // run its confirm action, so the answers stay at "no1 ".
    PressBack();
    Settle();
    EXPECT_EQ(answers, "no1 ");
    EXPECT_TRUE(Shows("Second"));

    TapText("^text_switch_function");
    Settle();
    EXPECT_EQ(answers, "no1 yes2");
    EXPECT_TRUE(UI::Get()->GetVisibleWindows().empty());
}

TEST_F(Windows, APopupClosesByItsCrossOrTheBackKeyAndIsUnloadedLater) {
    const auto tip = Show<UICommonTipWindow>();
    Tap("UICommonTipWindow/m_closeButton");
    Settle();
    EXPECT_FALSE(tip->IsVisible());
    // The result is dropped because the same window is expected back; the checks below go on using
    // the first reference.
    Show<UICommonTipWindow>();
    PressBack();
    // The window is still read through its reference after 39 seconds, so it must outlast them.
    // After 22 more, 61 in all, the reference must be empty: unloading falls between the two.
    RunSeconds(39);
    EXPECT_FALSE(tip->IsVisible());
    RunSeconds(22);
    EXPECT_FALSE(tip);
}

TEST_F(Windows, ATipIsAsTallAsItsTextUpToTheScrollingPartsHeight) {
    const auto tip = Show<UICommonTipWindow>();
    const Ref<Node> content = tip->GetNode()->FindDescendant("contentRect");
    ASSERT_TRUE(content);
    const Ref<Node> scroll = content->Parent();
    // Read before the first call of height(), because showing a text resizes this node.
    const float most = scroll->SizeDelta().y;
    std::string rules;
    // Forty sentences of 61 characters make 2440, enough to overflow the scrolling part.
    for (int line = 0; line < 40; ++line) rules += "Every rule of the board is read out before the night begins. ";
    const auto height = [&](std::string_view text) {
        tip->Show("Rules", text);
        Settle();
        return scroll->SizeDelta().y;
    };

    const float shortHeight = height("One line.");
    EXPECT_GT(shortHeight, 0);
    EXPECT_LT(shortHeight, most / 3);
    // One unit of slack for rounding; beyond that, a short text must fit without scrolling.
    EXPECT_GE(shortHeight, Layout::PreferredHeight(content) - 1);
    // A long text fills the scrolling part and scrolls; a short one after it gets the panel short again.
    EXPECT_FLOAT_EQ(height(rules), most);
    EXPECT_GT(Layout::PreferredHeight(content), most);
    EXPECT_FLOAT_EQ(height("One line."), shortHeight);
}

TEST_F(Windows, ABackKeyUnderAWaitOverlayReachesThePageOnceTheReplyIsIn) {
    const auto tip = Show<UICommonTipWindow>();
    UI::Get()->ShowWindow<UIWaittingWindow>();
    Settle();
    // The key arrives while the overlay is up. It is held back rather than lost, and closes the
    // tip once the overlay is hidden.
    PressBack();
    Settle();
    EXPECT_TRUE(tip->IsVisible()) << "the overlay still blocks";
    UI::Get()->HideWindow<UIWaittingWindow>();
    Settle();
    EXPECT_FALSE(tip->IsVisible());

    // An alert that the reply brings up is not what the key was for.
    tip->Show();
    UI::Get()->ShowWindow<UIWaittingWindow>();
    Settle();
    PressBack();
    Settle();
    UI::Get()->HideWindow<UIWaittingWindow>();
    // Raised before any frame runs after the overlay is hidden, so the alert is already there when
    // the held key could take effect. The key must then close neither window.
    Dialogs::Alert("^text_net_connect_timeout");
    Settle();
    // Leaves time for a late close to show itself before both windows are checked.
    RunSeconds(1);
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(UI::Get()->IsWindowVisible<UIAlertWindow>());
}

TEST_F(Windows, AShownWindowTopsItsLayerAndTheOneBelowComesBackWhenItHides) {
    const auto tip = Show<UICommonTipWindow>();
    const auto alert = UI::Get()->GetWindow<UIAlertWindow>();
    Dialogs::Alert("^text_net_connect_timeout");
    Settle();
    const auto topmost = [] { return UI::Get()->GetWindowList(UIWindow::EWindowLayer::Topmost); };
    EXPECT_EQ(topmost().back(), alert);
    EXPECT_TRUE(alert->isTop);
    EXPECT_FALSE(tip->isTop);
    EXPECT_FALSE(UI::Get()->IsWindowTop<UICommonTipWindow>());
    // Windows named in the list are left out of the comparison, so the tip counts as top although
    // the alert stands above it.
    EXPECT_TRUE(UI::Get()->IsWindowTop<UICommonTipWindow>({"UIAlertWindow"}));
    EXPECT_EQ(UI::Get()->FindTopWindow(), alert);

    // Showing a window that is already visible moves it to the end of its layer's list, which is
    // the top.
    tip->Show();
    Settle();
    EXPECT_EQ(topmost().back(), tip);
    EXPECT_TRUE(tip->isTop);
    EXPECT_FALSE(alert->isTop);
    tip->Hide();
    Settle();
    EXPECT_TRUE(alert->isTop);
    EXPECT_EQ(UI::Get()->FindTopWindow(), alert);
}

TEST_F(Windows, APageThatFillsTheScreenCoversTheWindowsBelowItOnlyWhileItDoes) {
    const auto below = Show<UIRShopWindow>();
    const auto tip = Show<UICommonTipWindow>();
    const auto page = UI::Get()->ShowWindow<UIShopWindow>();
    // Looked up anew on each call, so the checks read the node as it is in that frame.
    const auto ground = [&] { return page->GetNode()->Find("animGroup/Node"); };
    ASSERT_TRUE(ground());
    // It covers only once its ground has slid in over the whole screen.
    bool coveredEarly = false;
    for (int frame = 0; frame < 60; ++frame) {
        Loop::Step();
        // Latches a frame in which the lower window is already covered while the page's ground
        // does not yet hide the view; one such frame in the sixty fails the test.
        coveredEarly |= below->OwnNode().IsCoveredSelf() && !Canvas::HidesView(*ground());
    }
    EXPECT_FALSE(coveredEarly);
    EXPECT_TRUE(below->OwnNode().IsCoveredSelf());
    // The tip was also shown before the page, yet stays uncovered, so the order of showing alone
    // does not decide.
    EXPECT_FALSE(tip->OwnNode().IsCoveredSelf());
    EXPECT_FALSE(page->OwnNode().IsCoveredSelf());
    const uint64_t changes = Loop::ChangeCount();
    // A change to a covered node must not raise the change count, while the same call on the
    // visible tip must.
    below->OwnNode().MarkChanged();
    EXPECT_EQ(Loop::ChangeCount(), changes);
    tip->OwnNode().MarkChanged();
    EXPECT_GT(Loop::ChangeCount(), changes);

    // From the first frame in which it slides away, what lay below shows again.
    page->Hide();
    bool coveredLate = false;
    for (int frame = 0; frame < 60; ++frame) {
        Loop::Step();
        coveredLate |= below->OwnNode().IsCoveredSelf() && !Canvas::HidesView(*ground());
    }
    EXPECT_FALSE(coveredLate);
    EXPECT_FALSE(below->OwnNode().IsCoveredSelf());
}

TEST_F(Windows, CopiesComeOnlyOnRequestAndAWindowOfAnotherSceneNotAtAll) {
    EXPECT_EQ(UI::Get()->GetWindow("UICommonTipWindow"), UI::Get()->GetWindow("UICommonTipWindow"));
    const Ref<UIWindow> first = UI::Get()->FindWindow("UICommonTipWindow");
    const Ref<UIWindow> copy = UI::Get()->GetNewWindow("UICommonTipWindow");
    EXPECT_NE(copy, first);
    // The copy does not replace the first window: a search by name still finds the original.
    EXPECT_EQ(UI::Get()->FindWindow("UICommonTipWindow"), first);
    EXPECT_FALSE(UI::Get()->GetWindow("NoSuchWindow"));

    // Turns the scene check on. The reader window is then refused, while the confirm window can
    // still be had.
    UI::Get()->ignoreDomain = false;
    const int nodes = Loop::NodeCount();
    EXPECT_FALSE(UI::Get()->GetWindow("UIBookReaderWindow"));
    RunFrames();
    // A refusal must leave no nodes behind, even after frames have run.
    EXPECT_EQ(Loop::NodeCount(), nodes);
    EXPECT_TRUE(UI::Get()->GetWindow("UIConfirmWindow"));
}

TEST_F(Windows, APopupDestroyedInMotionLowersTheBlocker) {
    UI::Get()->ShowWindow<UICommonTipWindow>();
    // Two frames leave the popup in its opening motion, with the blocker raised.
    RunFrames(2);
    EXPECT_TRUE(UI::Get()->IsWindowVisible<UIPopupMaskWindow>());
    // Removed rather than hidden, so the blocker cannot rely on the popup finishing its motion.
    UI::Get()->RemoveWindow<UICommonTipWindow>();
    RunFrames();
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UIPopupMaskWindow>());
}

TEST_F(Windows, TheLoadingOverlayGoesEvenWhenTheWindowFailsToOpen) {
    const auto overlay = UI::Get()->ShowWindow<UIWaitforLoadingWindow>();
    overlay->OpenWindow<UICommonTipWindow>({this, [] { throw std::runtime_error("no data for the tips"); }});
    RunFrames(2);
    EXPECT_FALSE(overlay->IsVisible());
    // ElementsAre with one matcher demands exactly one logged error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no data for the tips")));
}

TEST_F(Windows, TheCoverStaysUntilATransitionHasReachedTheLobby) {
    WindowTransitionManager::Get()->ExecuteTransition(WindowTransitionDefine::WardrobeToLobby);
    EXPECT_TRUE(RunUntil([] { return !LoadTransitonManager::Get()->FindWindow("UILobbyCoverWindow"); }));
    // Checked as soon as the cover is gone, so a cover that left before the scene changed would
    // fail here.
    EXPECT_EQ(Scenes::Current(), "Lobby");
}

TEST_F(Windows, AClosingStepThatFailsIsLoggedAndStillTakesTheCoverDown) {
    // Being constexpr, it can be read in the lambda below without a capture.
    constexpr auto npos = std::string::npos;
    const OperationSequence::Args badArguments[] = {{}, {std::string("7")}};
    for (const OperationSequence::Args& args : badArguments) {
        WindowTransitionManager::Get()->ExecuteTransition(WindowTransitionDefine::WardrobeToLobbyBookDetails, args);
        // No frame has run since the call, so the cover must go up within ExecuteTransition
        // itself.
        EXPECT_TRUE(LoadTransitonManager::Get()->FindWindow("UILobbyCoverWindow"));
        EXPECT_TRUE(RunUntil([] { return !LoadTransitonManager::Get()->FindWindow("UILobbyCoverWindow"); }));
        EXPECT_TRUE(TakeErrors().Any([](const std::string& error) { return error.find("WindowTransition") != npos; }));
        EXPECT_FALSE(UI::IsWindowVisible(UI::Get()->FindWindow("UILobbyBookDetailsWindow")));
    }
}

} // namespace
} // namespace Zandrel
