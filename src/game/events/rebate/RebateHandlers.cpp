// The rebate's replies: its state (278), which opens the window while the activity runs, and a claimed tier (279).

#include "game/events/rebate/ActivityCcLogic.h"
#include "game/events/rebate/UIActivityCcWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/RebateRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// An empty or damaged text leaves its map empty.
template <class Map>
Map ReadMap(const std::string& text) {
    // An empty text leaves before the parser, which would refuse it and put a warning in the log
    // for it.
    if (text.empty()) return {};
    try {
        return Json::Read<Map>(text);
    } catch (const JsonError& error) {
        Log::Warning(Format("The rebate's state does not read: {}", error.what()));
        return {};
    }
}

// Builds a new state from the reply instead of patching the old one, so nothing of an earlier
// reply is left in it. A refused reply, or one that comes when there is no valid activity, returns
// before the swap and leaves the former state standing.
void HandleCcGetInfoRes(const CcGetInfoResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto logic = LogicMgr::Get()->m_ActivityCcLogic;
    const auto activity = logic ? logic->GetValid() : nullptr;
    if (!activity) return;
    auto state = MakeShared<DataCc>();
    state->m_updateTime = UtilTime::GetServerTime();
    state->m_rewardList = res.rewardList;
    state->m_resetReward = res.resetReward;
    state->m_progress = ReadMap<Dict<std::string, int>>(res.progress);
    state->m_getedReward = ReadMap<Dict<std::string, List<int>>>(res.getedReward);
    state->m_getedExtraReward = ReadMap<Dict<std::string, List<int>>>(res.getedExtraReward);
    // Must come before ShowWindow, which is given the activity alone and reads the tiers back
    // through the logic.
    logic->m_dataCc = state;
    if (UI::Get()) UI::Get()->GetWindow<UIActivityCcWindow>()->ShowWindow(activity);
}
REPLY_HANDLER(CC_GET_INFO, HandleCcGetInfoRes)

void HandleCcGetRewardRes(const CcGetRewardResDef& res, const CcGetRewardReqDef& req) {
    // The request goes along with the reply because the window takes the type and order of the
    // tier to mark from it.
    if (res.code != HttpResultCode::SUCCESS || !UI::Get()) return;
    UI::Get()->GetWindow<UIActivityCcWindow>()->CcGetRewardRes(res, req);
}
REPLY_HANDLER(CC_GET_REWARD, HandleCcGetRewardRes)

} // namespace
} // namespace Zandrel
