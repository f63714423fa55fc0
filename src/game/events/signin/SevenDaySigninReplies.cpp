// The service's answers to the task centre's sign-in: a claim, a make-up and a give-up. Each changes the sign-in only
// when the service accepted it.

#include "game/activities/TaskCenterLogic.h"
#include "game/events/signin/UISevenDaySigninWindows.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

void HandleGetSevenDaySignInReward(const GetSevenDaySigninRewardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_TaskCenterLogic->HandleGetSevenDaySignin(res._pt);
    if (!UI::Get()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(
        res.awardStr, res._pt, [] { LogicMgr::Get()->m_TaskCenterLogic->RefreshShow(); });
}
REPLY_HANDLER(GET_SEVEN_DAY_SIGNIN_REWARD, HandleGetSevenDaySignInReward)

void HandleSupplySevenDaySignin(const SupplySevenDaySigninRes& res, const SupplySevenDaySinginReq& req) {
    if (res.code != HttpResultCode::SUCCESS) {
        // Refused, most likely for a price that has changed since it was shown: the window shows the one that the
        // service named, which our clock may not have reached yet, or else the one that our clock gives.
        const auto supply = UI::Get() ? UI::Get()->FindVisibleWindow<UISevenDaySigninSupplyWindow>() : nullptr;
        if (supply && res.cost > 0)
            supply->ShowServiceCost(res.cost);
        else if (supply)
            supply->RefreshCost();
        return;
    }
    LogicMgr::Get()->m_TaskCenterLogic->HandleSupply(int(res.signInTime / 1000), req.cost);
}
REPLY_HANDLER(SUPPLY_SEVEN_DAY_SIGNIN, HandleSupplySevenDaySignin)

void HandleGiveUpSevenDaySignin(const GiveUpSevenDaySinginRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_TaskCenterLogic->HandleCancelSupply(res.sevenDaySignIn);
}
REPLY_HANDLER(GIVE_UP_SEVEN_DAY_SIGNIN, HandleGiveUpSevenDaySignin)

} // namespace
} // namespace Zandrel
