// The service's diamond balance after the offer wall has closed: what it gave shows in the reward window, and the
// local balance is never lowered here.

#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

void HandleDiamondSyncRes(const DiamondSyncResDef& res) {
    if (res.code != HttpResultCode::SUCCESS || !DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return;
    const int gained = res.diamond - UserData().GetDiamond();
    if (gained <= 0 || !UI::Get()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(EPropId::Diamond, gained, res._pt);
}
REPLY_HANDLER(HANDLE_DIAMOND_SYNC, HandleDiamondSyncRes)

} // namespace
} // namespace Zandrel
