/*
 * Gathers fixed steps into whole seconds and writes each new count to the player's setting. A
 * second setting holds the seconds sent with an unanswered claim, and Init takes those off the
 * stored count once. Counting depends on UIAccumOnlineTimeLogic, which tells whether the activity
 * still runs for the signed-in player.
 */
#include "game/events/onlinetime/TimeManager.h"

#include "engine/scene/Loop.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

REGISTER_COMPONENT(TimeManager)

void TimeManager::Init() {
    const int reported = ISavedPrefs::GetInt(ISavedPrefs::UserAccumOnlineTimeSent, 0, true);
    onlineTime = ISavedPrefs::GetInt(ISavedPrefs::UserAccumOnlineTime, 0, true);
    if (reported == 0) return;
    // With 130 stored and 100 reported, 30 remain. The mark is then cleared, so a second Init does
    // not subtract the 100 again.
    onlineTime = std::max(0, onlineTime - std::max(0, reported));
    ISavedPrefs::SetInt(ISavedPrefs::UserAccumOnlineTime, onlineTime, true);
    ClearReported();
}

void TimeManager::MarkReported(int seconds) {
    ISavedPrefs::SetInt(ISavedPrefs::UserAccumOnlineTimeSent, seconds, true);
}

void TimeManager::ClearReported() {
    ISavedPrefs::SetInt(ISavedPrefs::UserAccumOnlineTimeSent, 0, true);
}

void TimeManager::ChangeOnlineTime(int second) {
    onlineTime += second;
    ISavedPrefs::SetInt(ISavedPrefs::UserAccumOnlineTime, onlineTime, true);
}

void TimeManager::ResetOnLineTime() {
    onlineTime = 0;
    ISavedPrefs::SetInt(ISavedPrefs::UserAccumOnlineTime, 0, true);
}

void TimeManager::Count(float seconds) {
    if (!DataCenter::Get() || UserData().m_iUserID == 0) return;
    const auto logic = LogicMgr::Get() ? LogicMgr::Get()->m_AccumOnlineTimeLogic : nullptr;
    // Time stops gathering once the activity ends or its last step is claimed.
    if (!logic || !logic->IsShowFloatingPanel()) return;
    time += seconds;
    if (time < 1) return;
    ChangeOnlineTime(1);
    time = 0;
}

void TimeManager::OnFixedStep() {
    Count(Loop::FixedStep);
}

} // namespace Zandrel
