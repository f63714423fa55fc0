// The service's answer to claiming the reward of a book's hidden options: the open task window shows and credits it.

#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/storywindows/tasks/UIHideOptionTaskWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

void HandleClaimHideOptionReward(const ClaimHideOptionRewardRes& res, const ClaimHideOptionRewardReq&) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto window = UI::Get()->FindWindow<UIHideOptionTaskWindow>()) window->HandleClaimReward(res.awardStr, 0);
}
REPLY_HANDLER(UNLOCK_TASK_GET_REWARD, HandleClaimHideOptionReward)

} // namespace
} // namespace Zandrel
