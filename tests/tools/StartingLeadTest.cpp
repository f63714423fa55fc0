#include "tools/drive/Supervisor.h"

namespace {

using Zandrel::Drive::PicturesStart;
using Zandrel::Drive::StartingLead;

constexpr int64_t Day = 24 * 3600, Hour = 3600, Minute = 60;
/// Midnight, universal time, of a Monday in 2026.
constexpr int64_t Midnight = 1'798'416'000;
static_assert(Midnight % Day == 0);

TEST(StartingLead, StartsAScriptWhereNeitherDayEndsSoon) {
    struct Case {
        int64_t now;
        int offset;
        int64_t start;
    };
    for (const Case& c : std::initializer_list<Case>{
             {Midnight + 12 * Hour, 0, Midnight + 12 * Hour},                             // midday: as it is
             {Midnight + 17 * Hour + 59 * Minute, 0, Midnight + 17 * Hour + 59 * Minute}, // six hours and more left
             {Midnight + 23 * Hour + 58 * Minute, 0, Midnight + Day + Minute},            // just after midnight
             {Midnight + 18 * Hour + Minute, 0, Midnight + Day + Minute},
             {Midnight - Minute, 0, Midnight + Minute},
             // Three hours ahead: the local day ends at 21:00, then the universal one is three hours off.
             {Midnight + 19 * Hour, 3 * int(Hour), Midnight + Day + Minute},
             // Five hours behind: the local day ends at 05:00 the next day.
             {Midnight + 2 * Hour, -5 * int(Hour), Midnight + 5 * Hour + Minute},
             // Twelve hours ahead: the two midnights take turns.
             {Midnight + 11 * Hour, 12 * int(Hour), Midnight + 12 * Hour + Minute},
             {Midnight + 5 * Hour, 12 * int(Hour), Midnight + 5 * Hour},
             // Fridays to Sundays go on to the Monday after, at the same time of day.
             {Midnight + 3 * Day + 12 * Hour, 0, Midnight + 3 * Day + 12 * Hour}, // Thursday: as it is
             {Midnight + 4 * Day + 12 * Hour, 0, Midnight + 7 * Day + 12 * Hour}, // Friday
             {Midnight + 6 * Day + 12 * Hour, 0, Midnight + 7 * Day + 12 * Hour}, // Sunday
             {Midnight + 3 * Day + 23 * Hour, 0, Midnight + 7 * Day + Minute},    // Thursday night, via Friday
             {Midnight + 6 * Day + 23 * Hour, 0, Midnight + 7 * Day + Minute},    // Sunday night: Monday
             {Midnight + 4 * Day + 2 * Hour, -5 * int(Hour), Midnight + 7 * Day + 5 * Hour + Minute},
         }) {
        SCOPED_TRACE(testing::Message() << "at " << (c.now - Midnight) / Minute << " min, offset " << c.offset);
        const int64_t lead = StartingLead(c.now, c.offset);
        EXPECT_GE(lead, 0);
        EXPECT_EQ(c.now + lead, c.start);
    }
}

TEST(StartingLead, PicturesStartAtTheNextTenOClock) {
    for (const auto& [now, start] : std::initializer_list<std::pair<int64_t, int64_t>>{
             {Midnight, Midnight + 10 * Hour},
             {Midnight + 10 * Hour - 1, Midnight + 10 * Hour},
             {Midnight + 10 * Hour, Midnight + 10 * Hour},
             {Midnight + 10 * Hour + 1, Midnight + Day + 10 * Hour},
             {Midnight + 23 * Hour + 59 * Minute, Midnight + Day + 10 * Hour},
         }) {
        SCOPED_TRACE(testing::Message() << "at " << (now - Midnight) << " s");
        EXPECT_EQ(PicturesStart(now), start);
    }
}

} // namespace
