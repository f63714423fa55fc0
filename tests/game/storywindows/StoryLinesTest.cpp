/*
 * Tests the windows that put story text and full-screen effects in front of the reader: role
 * lines, narration, popups, messages, the tap hint, eyelids, close-up frame and light. A typical
 * test sets a line on a window, lets the board open for half a second, and then looks at the
 * current dialog's size, text or typing state. Reader windows wait on these animations, so several
 * tests check that the playing state ends, or deliberately does not. Timed checks sample just
 * before and just after the expected moment.
 */
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "game/reader/BookReaderMgr.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"
#include "game/storywindows/lines/UIBookMessageWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/lines/UIBookTapHintWindow.h"
#include "game/storywindows/lines/UIPopupMessageWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// Long enough to need the whole board, and more.
const std::string LongLine = [] {
    std::string text;
    // The numbered words make the text long without repeating itself, and the closing "end" lets a
    // test see that the tail of a split line was kept.
    for (int i = 0; i < 90; ++i) text += "word" + std::to_string(i) + " ";
    return text + "end";
}();

struct StoryLinesTest : WindowTest {
    static Ref<UIRoleTalkWindow> Role() { return UI::Get()->ShowWindow<UIRoleTalkWindow>(); }
    static Ref<UIBookNarratorTalkWindow> Narrator() { return UI::Get()->ShowWindow<UIBookNarratorTalkWindow>(); }
    /// Lets the board open, and the typing start.
    static void Open() { RunSeconds(0.5f); }
    // Works for both role and narrator windows, as both offer GetCurDialog. Without a current
    // dialog it answers false instead of dereferencing null.
    template <class Window>
    static bool IsTyping(const Ref<Window>& window) {
        return window->GetCurDialog() && window->GetCurDialog()->IsTyping();
    }
};

TEST_F(StoryLinesTest, RoleLinesTypeAtTheirSpeed) {
    // The factor stretches the time for each character. Lines under 80 characters are slowed to
    // take as long as one of 80, so 30 give 80 / 30 = 2.67, and longer lines stay at 1. A speed
    // from the script overrides the length, with 0.9 giving 1.5. An empty line gets 1, so its
    // length is never divided by.
    const struct {
        int length;
        float scriptSpeed, factor;
    } cases[] = {{30, 0, 80.f / 30}, {80, 0, 1}, {120, 0, 1}, {30, 0.9f, 1.5f}, {0, 0, 1}};
    const auto window = Role();
    for (const auto& [length, speed, factor] : cases) {
        window->SetProperty(EDialog::normal, std::string(length, 'a'), "", "Conductor", "", speed);
        Open();
        EXPECT_NEAR(window->GetCurDialog()->mSpeed, factor, 1e-4) << length << " at " << speed;
    }
}

TEST_F(StoryLinesTest, ATapWhileTypingOnlyCompletesTheLine) {
    const auto window = Role();
    // A line this long is certain to be typing still after the board has opened, which the two
    // assertions rely on.
    window->SetProperty(EDialog::normal, LongLine, "", "Conductor", "", 0);
    Open();
    ASSERT_TRUE(IsTyping(window));
    ASSERT_TRUE(window->IsShowAnimationPlaying());

    // The tap goes through the click area, as a reader's would. It must finish the typing and
    // nothing more: the window stays up with the same line.
    Tap("UIRoleTalkWindow/UIBookClickWindow");
    RunFrames(2);
    EXPECT_FALSE(IsTyping(window));
    EXPECT_FALSE(window->IsShowAnimationPlaying());
    EXPECT_TRUE(window->IsVisible());
    // Nothing types any more, so a further stop reports that.
    EXPECT_FALSE(window->StopShowAnim());
}

TEST_F(StoryLinesTest, AnEmptyLineStillFinishes) {
    const auto window = Role();
    // With no characters there is no last one to end the typing, yet the window must stop
    // reporting an animation, or whoever waits for the line would be held up.
    window->SetProperty(EDialog::normal, "", "", "Conductor", "", 0);
    RunSeconds(1);
    EXPECT_FALSE(window->IsShowAnimationPlaying());
}

TEST_F(StoryLinesTest, BoardsGrowWithTheirTextAndNeverBeyondIt) {
    const auto window = Role();
    window->SetProperty(EDialog::normal, "Hi.", "", "Conductor", "", 0);
    Open();
    // The same dialog is inspected again after the long line. That works because both lines are of
    // the normal kind and share one board.
    const Ref<UIRoleTalkDialog> board = window->GetCurDialog();
    // Two letters and a full stop may add less than one line's height to the smallest board.
    EXPECT_LT(window->SetHeight(board, "Hi."), UIRoleTalkWindow::BGBOARD_MIN_H + board->textMsg->FontSize());

    window->SetProperty(EDialog::normal, LongLine, "", "Conductor", "", 0);
    RunSeconds(1);
    // Text beyond the maximum no longer grows the board: it stops at the text limit plus the fixed
    // distance around the text.
    EXPECT_FLOAT_EQ(board->board->Size().y, UIRoleTalkWindow::TEXT_MSG_MAX_H + UIRoleTalkWindow::TEXT_MSG_DISTANCE);
    EXPECT_FLOAT_EQ(board->textMsg->GetNode()->Size().y, UIRoleTalkWindow::TEXT_MSG_MAX_H);
}

TEST_F(StoryLinesTest, TheKindOfLineChoosesItsBoard) {
    const auto window = Role();
    for (const EDialog kind : {EDialog::normal, EDialog::think, EDialog::shout, EDialog::important}) {
        window->SetProperty(kind, "Look.", "", "Conductor", "", 0);
        Open();
        ASSERT_TRUE(window->GetCurDialog());
        EXPECT_EQ(window->GetCurDialog()->dialogType, kind);
        EXPECT_TRUE(window->GetCurDialog()->IsActiveSelf());
    }
    // Another role than a main player speaks from the right.
    EXPECT_FLOAT_EQ(window->GetCurDialog()->board->AnchoredPosition().x, 20);
    EXPECT_TRUE(window->GetCurDialog()->imageRight->IsActiveSelf());
    EXPECT_FALSE(window->GetCurDialog()->imageLeft->IsActiveSelf());
}

TEST_F(StoryLinesTest, AnEmphasisActsOnItsOwnCharacters) {
    const auto window = Role();
    // The emphasised part is found in the full line with spaces counted: "Then he said " is 13
    // characters, so it starts at index 13. The stored characters drop the space, turning "ab
    // cdef" into "abcdef".
    window->SetProperty(EDialog::normal, "Then he said ab cdef to me.", "ab cdef", "Conductor", "Intense", 0);
    Open();
    // The emphasis is checked once the typing is cut short; two frames later it plays on the
    // completed text.
    window->StopShowAnim();
    RunFrames(2);
    const Ref<UIRoleTalkDialog> board = window->GetCurDialog();
    EXPECT_EQ(board->mStartIndex, 13);
    EXPECT_EQ(board->mMsg2, "abcdef");
    EXPECT_TRUE(board->textAnim->IsPlaying());
    // It never reports the line finished: the show step stops waiting at its limit.
    EXPECT_TRUE(window->IsShowAnimationPlaying());
}

TEST_F(StoryLinesTest, TheCloseUpOffsetNeedsATallScreen) {
    UI::mOffRatioY = 1;
    UIRoleTalkWindow::SetOffset(-170);
    EXPECT_FLOAT_EQ(UIRoleTalkWindow::GetOffset(), -170);
    // The offset passed is the same both times, so the ratio alone decides. At 0.8 the offset
    // becomes 0, replacing the -170 stored by the call before, and not merely leaving it alone.
    UI::mOffRatioY = 0.8f;
    UIRoleTalkWindow::SetOffset(-170);
    EXPECT_FLOAT_EQ(UIRoleTalkWindow::GetOffset(), 0);
    UIRoleTalkWindow::SetOffset(0);
}

TEST_F(StoryLinesTest, NarrationTitles) {
    // A title can choose the board, as "Important" does for a normal line, and is shown in
    // capitals there. An empty title is filled in by kind. Colours inside a title are turned white
    // at each place they occur, not just the first.
    const struct {
        EDialog kind;
        const char* title;
        EDialog board;
        const char* shown;
    } cases[] = {
        {EDialog::normal, "Important", EDialog::important, "IMPORTANT"},
        {EDialog::important, "", EDialog::important, "IMPORTANT"},
        {EDialog::think, "", EDialog::think, "..."},
        {EDialog::normal, "<color=#ff0000>Anna</color> and <color=#ff0000>Ben</color>", EDialog::normal,
         "<color=white>Anna</color> and <color=white>Ben</color>"},
    };
    const auto window = Narrator();
    for (const auto& [kind, title, board, shown] : cases) {
        window->SetProperty(kind, "The rain went on.", title, "", "", false);
        ASSERT_TRUE(window->GetCurDialog());
        EXPECT_EQ(window->GetCurDialog()->dialogType, board) << title;
        EXPECT_EQ(window->GetCurDialog()->txtTitle->Text(), shown) << title;
    }
}

TEST_F(StoryLinesTest, ALongShoutIsShownInTwoParts) {
    const auto window = Narrator();
    window->SetProperty(EDialog::shout, LongLine, "", "", "", false);
    ASSERT_TRUE(window->m_bNeedTwice);
    // Remembered so that the second part can be compared with it: the board must not change its
    // size between the two halves of one shout.
    const float height = window->GetCurDialog()->GetTmpHeight();
    EXPECT_TRUE(window->GetCurDialog()->textMsg->Text().ends_with("..."));
    EXPECT_TRUE(window->SecondContent().ends_with("end"));

    window->PlayShowAnimation();
    Open();
    // The test takes over the step between the two parts by hand: it clears the flag and then asks
    // for the second text.
    window->m_bNeedTwice = false;
    window->SetSecondDialog();
    EXPECT_EQ(window->GetCurDialog()->textMsg->Text(), window->SecondContent());
    EXPECT_FLOAT_EQ(window->GetCurDialog()->GetTmpHeight(), height);

    // A line that will get no wait is not split, and no part is left over from the one before.
    window->SetProperty(EDialog::shout, LongLine, "", "", "", false);
    // The first call leaves a split behind on purpose. The last argument, false, says that no wait
    // will follow, so the full text must be shown at once and the flag from the first call
    // cleared.
    window->SetProperty(EDialog::shout, LongLine, "", "", "", false, false);
    EXPECT_FALSE(window->m_bNeedTwice);
    EXPECT_EQ(window->GetCurDialog()->textMsg->Text(), LongLine);
}

TEST_F(StoryLinesTest, TheNarrationBoardWrapsItsTextWithoutAnEmptyBand) {
    const auto window = Narrator();
    for (const std::string line :
         {"One.", "Tonight the Midnight Court sits, and every bargain ever made with it may be appealed."}) {
        window->SetProperty(EDialog::normal, line, "", "", "", false);
        const auto board = window->GetCurDialog();
        // The text hangs from the top of the board, so its negative y is the margin above. What
        // remains after that margin and the text's own height is the band below, which must stay
        // between 40 and 90 for a single word as well as for a wrapped sentence.
        const float above = -board->textMsg->GetNode()->AnchoredPosition().y;
        const float below = board->GetTmpHeight() - above - board->textMsg->PreferredHeight();
        EXPECT_GT(below, 40) << line;
        EXPECT_LT(below, 90) << line;
    }
}

TEST_F(StoryLinesTest, ConsecutiveNarrationResizesTheOpenBoard) {
    const auto window = Narrator();
    window->SetProperty(EDialog::normal, "One.", "", "", "", true);
    window->PlayShowAnimation();
    // A short line types as slowly as an 80-character one.
    RunSeconds(5);
    EXPECT_FALSE(window->IsShowAnimationPlaying());
    window->SetProperty(EDialog::normal, LongLine, "", "", "", true);
    window->PlayShowAnimation();
    RunSeconds(0.1f);
    // Resizing, not reopening: the board stays opaque.
    EXPECT_FLOAT_EQ(window->GetCurDialog()->canvasGroup->Alpha(), 1);
    // By now 0.4 seconds have passed since the second line started, and the board must have
    // reached the height worked out for it.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(window->GetCurDialog()->rectDialog->Size().y, window->GetCurDialog()->GetTmpHeight());
}

TEST_F(StoryLinesTest, TheTapHintFadesBeforeItGoes) {
    const auto hint = Show<UIBookTapHintWindow>();
    EXPECT_TRUE(hint->m_bIsTapShow);
    hint->Hide();
    // The hint is still fading after 0.3 seconds and gone after 0.6, so Hide does not take effect
    // at once.
    RunSeconds(0.3f);
    EXPECT_TRUE(hint->IsVisible());
    RunSeconds(0.3f);
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_FALSE(hint->m_bIsTapShow);
    // A show in the middle of a fade-out keeps it.
    hint->Show();
    hint->Hide();
    RunSeconds(0.2f);
    // Comes 0.2 seconds into the fade. The second that follows is longer than the whole fade, so a
    // hide left pending would have taken the hint away by then.
    hint->Show();
    RunSeconds(1);
    EXPECT_TRUE(hint->IsVisible());
}

TEST_F(StoryLinesTest, PopupMessagesStayForTheirLength) {
    EXPECT_FLOAT_EQ(UIPopupMessageWindow::DisplayTime("Locked"), 0.5f);
    EXPECT_FLOAT_EQ(UIPopupMessageWindow::DisplayTime(std::string(40, 'x')), 2.5f);
    // The time does not keep growing with the text: 45 characters stay as long as 40.
    EXPECT_FLOAT_EQ(UIPopupMessageWindow::DisplayTime(std::string(45, 'x')), 2.5f);

    const auto popup = UI::Get()->GetWindow<UIPopupMessageWindow>();
    popup->ShowWindow(std::string(40, 'x'));
    // The long message is still up at this point. "Locked" replaces it and must be timed by its
    // own length, not by what was left of the first.
    RunSeconds(2);
    popup->ShowWindow("Locked");
    // Unfolding, then half a second, then folding.
    RunSeconds(0.3f + 0.4f);
    EXPECT_TRUE(Shows("Locked"));
    // In total 1.2 seconds after "Locked" was shown, just past the 0.3 + 0.5 + 0.3 = 1.1 it needs
    // to unfold, stay and fold.
    RunSeconds(0.1f + 0.3f + 0.1f);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(StoryLinesTest, AMessageFadesInAndOut) {
    const auto window = UI::Get()->GetWindow<UIBookMessageWindow>();
    window->SetProperty("The night is long.");
    window->Show();
    window->PlayShowAnimation();
    EXPECT_TRUE(window->IsShowAnimationPlaying());
    RunSeconds(0.4f);
    EXPECT_FALSE(window->IsShowAnimationPlaying());
    EXPECT_TRUE(Shows("The night is long."));
    window->PlayHideAnimation();
    EXPECT_TRUE(window->IsHideAnimationPlaying());
    RunSeconds(0.4f);
    EXPECT_FALSE(window->IsHideAnimationPlaying());
}

TEST_F(StoryLinesTest, TheEyesOpenInTheirTime) {
    const auto eyes = Show<UIStoryEyeCloseWindow>();
    // Type 2 opens in 2 seconds, types 1 and 0 in 3.08. Each is sampled 0.1 seconds before and
    // after, so the callback may come neither early nor late.
    for (const auto& [type, seconds] : {std::pair{2.f, 2.f}, {1.f, 3.08f}, {0.f, 3.08f}}) {
        bool opened = false;
        eyes->OpenEye(type, {this, [&opened] { opened = true; }});
        RunSeconds(seconds - 0.1f);
        EXPECT_FALSE(opened) << type;
        RunSeconds(0.2f);
        EXPECT_TRUE(opened) << type;
        EXPECT_FALSE(eyes->IsEyeAnimating());
    }
    bool closed = false;
    eyes->CloseEye(2, {this, [&closed] { closed = true; }});
    RunSeconds(2.1f);
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(eyes->BarHeight(), 2000);
}

TEST_F(StoryLinesTest, TheCloseUpFrameRisesHigherForRaisedRoles) {
    for (const auto& [model, stop] : {std::pair{0, 0.f}, {1, 0.f}, {2, -150.f}, {3, -150.f}}) {
        // Set before the frame is shown, as the frame's resting place depends on it: 0 and 1 stop
        // at 0, 2 and 3 at -150.
        BookReaderMgr::rolePosModel = model;
        const auto frame = UI::Get()->ShowWindow<UIBookCloseUpWindow>();
        RunSeconds(0.7f);
        EXPECT_FLOAT_EQ(frame->OwnNode().FindDescendant("downPanel")->AnchoredPosition().y, stop) << model;
        frame->Hide();
        // Without a stage it goes at once.
        EXPECT_FALSE(frame->IsVisible()) << model;
    }
    // The model is static and outlives the test; left at 3, it would move the frame in whatever
    // runs next.
    BookReaderMgr::rolePosModel = 0;
}

TEST_F(StoryLinesTest, TheLightTakesItsOwnAlpha) {
    const auto light = Show<UIStoryLightWindow>();
    light->SetProperty(1, 0.5f, 0, 0, 0.5f);
    const auto image = light->OwnNode().FindDescendant("image")->Get<Graphic>();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

} // namespace
} // namespace Zandrel
