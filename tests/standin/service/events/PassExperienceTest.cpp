#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using PassExperience = LocalServiceTest;

// A story choice brings the configured experience, never more than the week's cap leaves, and never takes any.
TEST_F(PassExperience, AChoiceAddsTheConfiguredExperienceWithinTheWeeksCap) {
    Control("clock 1813147200"); // a Wednesday in mid-month: the cases share one week and one season
    Control("set config.choiceBpExp=10");
    struct Case {
        int weekExp;
        int weekMax;
        int added;
    };
    for (const auto& [weekExp, weekMax, added] : {Case{0, 50, 10}, Case{45, 50, 5}, Case{50, 50, 0}, Case{60, 50, 0}}) {
        Control(Format("set user.bpExp=100 user.bpWeekExp={} user.bpWeekMax={}", weekExp, weekMax));
        Open(1);
        Check(98, m_player.Choice(7, 1, "door", 0), Format("addBpExp={}", added));
        Expect(Format("user.bpExp={} user.bpWeekExp={}", 100 + added, std::max(weekExp, weekExp + added)));
    }
    // A new week starts the week's count again.
    Control("set user.bpWeekExp=50 user.bpWeekMax=50");
    Control("clock +7d");
    Check(98, m_player.Choice(7, 1, "door", 0), "addBpExp=10");
    Expect("user.bpWeekExp=10");
}

} // namespace
} // namespace Zandrel::Service
