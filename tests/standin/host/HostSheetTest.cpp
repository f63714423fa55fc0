#include <gtest/gtest.h>

#include "engine/gfx/InputQueue.h"
#include "game/support/WindowTest.h"
#include "standin/host/HostSheet.h"

namespace Zandrel {
namespace {

class HostSheetTest : public WindowTest {
protected:
    /// Puts up a sheet whose answer lands in `answers`, after the others.
    void Ask(const std::string& question) {
        StandIn::HostSheet::Ask(question, {Owner::None(), [this, question](bool accepted) {
                                               answers.push_back(question + (accepted ? " accepted" : " cancelled"));
                                           }});
    }

    List<std::string> answers;
};

/// Each press of a frame cancels one sheet, the top one first, and none of them reaches the game.
TEST_F(HostSheetTest, EachBackPressOfAFrameCancelsTheSheetUncoveredByTheOneBefore) {
    const struct {
        int presses;
        List<std::string> answered;
    } cases[] = {
        {1, {"second cancelled"}},
        {2, {"second cancelled", "first cancelled"}},
        {3, {"second cancelled", "first cancelled"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.presses);
        answers.clear();
        Ask("first");
        Ask("second");
        RunFrames();
        for (int i = 0; i < each.presses; ++i) InputQueue::PushBack();
        RunFrames();
        EXPECT_EQ(answers, each.answered);
        EXPECT_FALSE(InputQueue::WasBackPressed());
        // What stands is cleared away for the next case.
        if (answers.Count() < 2) {
            InputQueue::PushBack();
            RunFrames();
        }
    }
}

} // namespace
} // namespace Zandrel
