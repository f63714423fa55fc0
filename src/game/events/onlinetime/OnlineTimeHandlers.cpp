// The online-time replies: a claimed step (369) and reported seconds (370). Either takes the seconds that its request
// reported into the service's count, and the local count starts again.

#include "game/events/onlinetime/TimeManager.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/events/CounterRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// The shown online time is the sum of both counts, so they change together: 600 acknowledged and
// 45 local seconds become 645 and 0, and the total stays 645.
void Absorb(int seconds) {
    UserData().onlineTime += seconds;
    if (TimeManager::Get()) TimeManager::Get()->ResetOnLineTime();
}

void HandleAccumOnlineTimeGetReward(const AccumOnlineTimeGetRewardRes& res, const AccumOnlineTimeGetRewardReq& req) {
    // Cleared before the code is looked at, because a refusal settles the claim too. Left in
    // place, the mark would make the next TimeManager::Init subtract seconds that are still owed.
    if (TimeManager::Get()) TimeManager::Get()->ClearReported();
    const auto logic = LogicMgr::Get()->m_AccumOnlineTimeLogic;
    if (res.code == HttpResultCode::ACTIVITY_CLOSED) return logic->OnActivityClosed();
    if (res.code != HttpResultCode::SUCCESS) return;
    // Absorbed before the logic runs, since the windows it refreshes read the new sum.
    Absorb(req.lastTime);
    logic->HandleAccumOnlineTimeGetReward(req.rewardId, res._pt);
}
REPLY_HANDLER(ACC_TIME_GET_REWARD, HandleAccumOnlineTimeGetReward)

void HandleSyncAccumOnlineTime(const AccumOnlineTimeSyncTimeRes& res, const AccumOnlineTimeSyncTimeReq& req) {
    if (res.code == HttpResultCode::ACTIVITY_CLOSED) return LogicMgr::Get()->m_AccumOnlineTimeLogic->OnActivityClosed();
    if (res.code != HttpResultCode::SUCCESS) return;
    // The amount comes from the request, as the reply is not read for it. After any other code the
    // local count stays as it was.
    Absorb(req.time);
    if (const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UIAccumOnlineTimeWindow>() : nullptr)
        window->RefreshUI();
}
REPLY_HANDLER(SYNC_ACTIVITY_ACC_TIME, HandleSyncAccumOnlineTime)

} // namespace
} // namespace Zandrel
