#include "game/net/records/shop/AdRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

void HandleGetAdDoubleReward(const GetNewAdDoubleRewardRes& res) {
    if (res.code != HttpResultCode::SUCCESS || !UI::Get()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.reward, 0, {}, EAwardReasonType::NORMAL, true);
}
REPLY_HANDLER(GET_DOUBLE_REWARD_BY_AD, HandleGetAdDoubleReward)

} // namespace
} // namespace Zandrel
