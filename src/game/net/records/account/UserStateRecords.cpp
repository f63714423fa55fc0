/*
 * Counts a finished chapter, raises the daily record and stamps the server's time.
 */
#include "game/net/records/account/UserStateRecords.h"

#include "game/kernel/util/UtilTime.h"

namespace Zandrel {

void DailyChapter::AddChapterCount() {
    ++c;
    // Runs after the increment: with c and hc both 4, both become 5.
    if (c > hc) hc = c;
    t = UtilTime::GetServerMSTime();
}

} // namespace Zandrel
