#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/FramePace.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

TEST(FramePace, SlowsOnlyOnceTheScreenHasStayedStillAndSpeedsUpAtTheFirstChange) {
    struct Case {
        const char* what;
        int unchanged;
        bool thenChanged;
        int periods;
    };
    constexpr int Still = FramePace::StillFrames;
    const Case cases[] = {
        {"a frame that changed", 0, true, 1},
        {"a few frames still", Still - 1, false, 1},
        {"still long enough", Still, false, FramePace::StillPeriods},
        {"long still", 10 * Still, false, FramePace::StillPeriods},
        {"a change after long stillness", 10 * Still, true, 1},
    };
    for (const Case& each : cases) {
        FramePace pace;
        for (int i = 0; i < each.unchanged; ++i) pace.Note(false);
        if (each.thenChanged) pace.Note(true);
        EXPECT_EQ(pace.Periods(), each.periods) << each.what;
    }
    // A change starts the count again: the frames after it are at the full rate until it has stayed still as long.
    FramePace pace;
    for (int i = 0; i < Still; ++i) pace.Note(false);
    pace.Note(true);
    for (int i = 0; i < Still - 1; ++i) pace.Note(false);
    EXPECT_EQ(pace.Periods(), 1);
    pace.Reset();
    EXPECT_FALSE(pace.IsStill());
}

/// The loop's own frames, by the machine's clock: a screen where nothing changes is stepped less often, each step
/// standing for the time that passed.
TEST(FramePace, TheLoopStepsAStillScreenLessOftenByTheTimeThatPassed) {
    Loop::Reset();
    const float period = 1.f / 60;
    // The first slower frame may come up to a period sooner, as the one before it was due on the full rate's beat.
    for (int i = 0; i < FramePace::StillFrames + 2; ++i) Display::RunFrame();
    // Sleeps end late on a busy machine, never early, so only the least time a step stands for is sure.
    for (int i = 0; i < 3; ++i) {
        Display::RunFrame();
        EXPECT_GE(Time::UnscaledDelta(), 1.9f * period) << "a frame of a still screen";
    }
    Loop::Reset();
}

} // namespace
} // namespace Engine
