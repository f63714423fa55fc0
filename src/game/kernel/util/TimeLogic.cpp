/*
 * Compares the start of the current day or week with a stored stamp.
 */
#include "game/kernel/util/TimeLogic.h"

#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

bool HasBegunSince(int periodStart, const std::string& key) {
    const int stored = ISavedPrefs::GetInt(key, 0, true);
    // Zero counts as never stamped. A stamp equal to the start still passes; only a later one
    // blocks.
    return stored == 0 || periodStart >= stored;
}

} // namespace

bool TimeLogic::CheckNewDay(const std::string& key) {
    return HasBegunSince(UtilTime::GetDayZeroHourSecond(0, 0), key);
}

bool TimeLogic::CheckNewWeek(const std::string& key) {
    return HasBegunSince(UtilTime::GetFirstDayOfWeek(), key);
}

} // namespace Zandrel
