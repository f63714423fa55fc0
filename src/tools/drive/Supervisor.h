#pragma once

#include <cstdint>

#include "tools/drive/Driver.h"

namespace Zandrel::Drive {

/// Runs a whole script: starts the service, and a process for each life of the client. The caller must have no other
/// threads. An empty home is a fresh one, which is kept only when the script fails: in the pictures' folder where there
/// is one, else in the machine's temporary folder. Tells whether every line held.
bool RunScript(std::string_view text, Options options);

/// The hours of its days, by universal and by local time, that a script has before it at the least.
constexpr int64_t RoomBeforeMidnight = 6 * 3600;
constexpr int64_t SecondsPastMidnight = 60;

/// How far ahead of the machine's clock a script's first life starts: not at all, unless a day by universal or by
/// local time is nearly over, and then just after its midnight; and on a Friday, Saturday or Sunday by universal time,
/// at the same time of the next Monday. The game and the service count an account's days, so a script that crossed
/// midnight by chance would meet what a second day brings; and the packed lobby frees every chapter on those three
/// days, which changes its home page and what a chapter costs. A script that means to meet either moves its clock.
int64_t StartingLead(int64_t unixSeconds, int utcOffsetSeconds);

/// A script that takes the gallery's pictures starts at this second of the day by universal time, the next one that
/// comes, and then as `StartingLead` has it, so that the clocks and countdowns that its windows show read the same in
/// every run; never behind the machine's clock, as other scripts never are.
constexpr int64_t PicturesSecondOfDay = 10 * 3600;
int64_t PicturesStart(int64_t unixSeconds);

} // namespace Zandrel::Drive
