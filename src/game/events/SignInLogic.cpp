/*
 * Offers the seven-day sign-in in the activity centre and hands the service's sign-in reply to its
 * window. The offer and its red point are read from the player's data, while a successful reply
 * goes straight to the window.
 */
#include "game/events/SignInLogic.h"

#include "game/activities/UIActivityWindow.h"
#include "game/config/Config.h"
#include "game/config/signin/ConfigSignInReward.h"
#include "game/events/signin/UISignInWindow.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

void HandleSignInRes(const SignInResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // Without its window the reply is dropped, and the counters wait for the next user information.
    if (!UI::Get()) return;
    // The window is looked up, not created, so a reply that comes without one opens nothing.
    if (const auto window = UI::Get()->FindWindow<UISignInWindow>())
        window->SignInRes(res.awardStr, res._pt, res.freeUnlockCount);
}
REPLY_HANDLER(SIGN_IN, HandleSignInRes)

} // namespace

bool SignInLogic::HaveRedPoint() {
    return UserData().Has7DaySignInReward();
}

bool SignInLogic::IsShow() {
    const DataCenterUser& user = UserData();
    // With 7 rows in the table the entry still shows at 6 signed days and is gone at 7.
    return SystemActivityLogic::IsShow() && user.m_iRegVersion <= LastVersion &&
           user.m_iSignDays < int(Config::Get()->signin_reward->values().size());
}

void SignInLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // The callback updates the activity centre if that is visible when it runs.
    UI::Get()->GetWindow<UISignInWindow>()->ShowWindow([] {
        if (const auto centre = UI::Get()->FindVisibleWindow<UIActivityWindow>()) centre->UpdateShow();
    });
}

} // namespace Zandrel
