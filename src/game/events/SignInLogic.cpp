#include "game/events/SignInLogic.h"

#include "game/config/Config.h"
#include "game/config/signin/ConfigSignInReward.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

void HandleSignInRes(const SignInResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // TODO(events): UISignInWindow::SignInRes(awardStr, _pt, freeUnlockCount) while the window exists; without it the
    // reply is dropped and the counters wait for the next user information.
}
REPLY_HANDLER(SIGN_IN, HandleSignInRes)

} // namespace

bool SignInLogic::HaveRedPoint() {
    return UserData().Has7DaySignInReward();
}

bool SignInLogic::IsShow() {
    const DataCenterUser& user = UserData();
    return SystemActivityLogic::IsShow() && user.m_iRegVersion <= LastVersion &&
           user.m_iSignDays < int(Config::Get()->signin_reward->values().size());
}

void SignInLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // TODO(events): UISignInWindow::ShowWindow, whose hide redraws the activity centre (UIActivityWindow::UpdateShow).
}

} // namespace Zandrel
