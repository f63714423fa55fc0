/*
 * Hands a successful claim reply to the task window if one is found, with _pt as the prop time;
 * any other result code is dropped here.
 */
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/storywindows/tasks/UIHideOptionTaskWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

void HandleClaimHideOptionReward(const ClaimHideOptionRewardRes& res) {
    if (res.code != HttpResultCode::SUCCESS || !UI::Get()) return;
    if (const auto window = UI::Get()->FindWindow<UIHideOptionTaskWindow>())
        window->HandleClaimReward(res.awardStr, res._pt);
}
REPLY_HANDLER(UNLOCK_TASK_GET_REWARD, HandleClaimHideOptionReward)

} // namespace
} // namespace Zandrel
