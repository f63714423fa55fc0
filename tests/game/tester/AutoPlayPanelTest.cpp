/*
 * Checks the tester's panel for game speed and auto-play through the values it leaves in
 * `Time::Scale` and `Constant`. Most steps call the panel's handlers directly, while the toggles
 * are tapped on screen, which needs the console open. Mode, scale and switches are global, so the
 * order of calls inside a test matters: each expectation builds on the state the steps before it
 * left.
 */
#include "engine/canvas/controls/Toggle.h"
#include "game/kernel/GlobalObject.h"
#include "game/storywindows/looks/UIFittingRoomWindow.h"
#include "game/support/WindowTest.h"
#include "game/tester/AutoPlayPanel.h"
#include "game/tester/DebugTools.h"

namespace Zandrel {
namespace {

class AutoPlay : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GlobalObject::Get()->InitDebugTools();
        DebugTools::instance->ShowDebug();
        DebugTools::instance->OnClickOpenDebug();
        Settle();
    }
    static Ref<AutoPlayPanel> Panel() { return DebugTools::instance->AutoPlayPanel; }
};

TEST_F(AutoPlay, TheSliderSetsWholeTimesAndTheScaleButtonDoublesUpToEight) {
    // The label keeps the fraction while the scale drops it: 2.5 reads "2.5x" but runs at 2.
    Panel()->OnTimeScaleChange(2.5f);
    EXPECT_TRUE(Shows("2.5x"));
    EXPECT_EQ(Time::Scale(), 2.f);
    Panel()->OnTimeScaleChange(3);
    Panel()->OnClickScale();
    EXPECT_EQ(Time::Scale(), 6.f);
    Panel()->OnTimeScaleChange(1);
    List<float> steps;
    // From 1 the presses give 2, 4 and 8; a fourth would make 16, past the limit, so it returns to
    // 1.
    for (int i = 0; i < 4; ++i) {
        Panel()->OnClickScale();
        steps.push_back(Time::Scale());
    }
    EXPECT_EQ(steps, (List<float>{2, 4, 8, 1}));
}

TEST_F(AutoPlay, ThePauseButtonStepsThroughTheModesAndTheFittingRoomSuspendsThem) {
    List<EAutoPlay> modes;
    for (int i = 0; i < 3; ++i) {
        Panel()->OnClickPause();
        modes.push_back(Constant::autoPlayType);
    }
    EXPECT_EQ(modes, (List<EAutoPlay>{EAutoPlay::Half, EAutoPlay::All, EAutoPlay::Null}));

    Panel()->OnPlayModeAllChanged();
    // One method both suspends and resumes: the first call puts the mode aside and sets `Null`,
    // the second brings it back.
    Panel()->TempSuspension();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
    Panel()->TempSuspension();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::All);
    // With the normal mode put aside, the pair ends at `Null` again and must not revive the
    // earlier `All`.
    Panel()->OnPlayModeNormalChanged();
    Panel()->TempSuspension();
    Panel()->TempSuspension();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
}

TEST_F(AutoPlay, TheFittingRoomStopsAutoPlayWhileOpenAndGivesItBackOnceOnLeaving) {
    Panel()->OnPlayModeAllChanged();
    const Ref<UIFittingRoomWindow> room = Show<UIFittingRoomWindow>();
    TakeErrors();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
    room->Hide();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::All);
    // Hiding a room that is already hidden must not flip the suspension again, which would turn
    // `All` back to `Null`.
    room->Hide();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::All);
}

TEST_F(AutoPlay, TheNextPlayerGetsThePanelsDefaultsWithTheToggles) {
    // Two presses from `Null` pass `Half` and reach `All`.
    Panel()->OnClickPause();
    Panel()->OnClickPause();
    Panel()->OnTimeScaleChange(8);
    Tap("DebugTools/toggleSafeSwitch");
    Tap("DebugTools/toggleAdSwitch");
    EXPECT_TRUE(Constant::cheatMode);
    EXPECT_FALSE(Constant::AdMode);
    // A suspension half done must not bring All back to the next player.
    Panel()->TempSuspension();

    DebugTools::instance->ResetForPlayer();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
    EXPECT_FALSE(Constant::cheatMode);
    EXPECT_TRUE(Constant::AdMode);
    EXPECT_EQ(Time::Scale(), 1.f);
    Panel()->TempSuspension();
    Panel()->TempSuspension();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);

    // The reset hid the tools' node, so it has to be active and open again before a toggle can be
    // tapped.
    DebugTools::instance->OwnNode().SetActive(true);
    DebugTools::instance->OnClickOpenDebug();
    Settle();
    // The switches and the toggles agree again.
    Tap("DebugTools/toggleSafeSwitch");
    // The tap flips the toggle. Had it still stood on after the reset, this tap would have
    // switched cheat mode off instead of on.
    EXPECT_TRUE(Constant::cheatMode);
}

} // namespace
} // namespace Zandrel
