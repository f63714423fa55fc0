// The challenge's claim of a stage (294): the award shows, and the next stage opens.

#include "game/ads/EAwardReasonType.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/events/premium/UIActivityPremiumOptionWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/events/CounterRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// Runs for each answer to a claim. A failed one changes nothing, so the stage stays claimable.
void HandleHighQualityChoiceGetAward(const HighQualityChoiceGetAwardRes& res, const HighQualityChoiceGetAwardReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // Steps count from 1 and got is an index from 0, so claiming step 3 sets got to 3, the index
    // of the fourth stage. It is assigned, not incremented, so the same answer twice gives the
    // same count.
    LogicMgr::Get()->m_PremiumOptionLogic->got = req.step;
    if (UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(
            res.awardStr, res._pt,
            {LogicMgr::Get()->m_PremiumOptionLogic,
             [] {
                 // The window is looked up when the callback runs, since it may have been closed
                 // by then.
                 if (const auto window = UI::Get()->FindWindow<UIActivityPremiumOptionWindow>()) window->OnRefresh();
             }},
            EAwardReasonType::NORMAL, false, false);
    TATools::SendTaskReward(TaskType::good_choice, req.type, req.step);
}
REPLY_HANDLER(HIGH_QUALITY_CHOICE_GET_AWARD, HandleHighQualityChoiceGetAward)

} // namespace
} // namespace Zandrel
