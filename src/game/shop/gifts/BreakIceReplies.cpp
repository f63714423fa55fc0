// The service's answer to the chosen break-ice card: only then is the card sold through the store.

#include "game/kernel/LogicMgr.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/gifts/UINewBreakIceWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int Bought = 1;

/// The result belongs to the offer, not to the window, which may be gone by then.
void OnCardPaid(int result) {
    if (result != 1) return;
    DataCenterUser& user = UserData();
    if (!user.m_userGuild) user.m_userGuild = MakeShared<UserGuild>();
    user.m_userGuild->bbi = Bought;
    if (const auto window = UI::Get() ? UI::Get()->FindWindow<UINewBreakIceWindow>() : nullptr)
        window->RefreshAfterBuy();
}

void HandleSetUserBreakIceInfo(const SetUserBreakIceRes& res, const SetUserBreakIceReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_ShopLogic->StartPay(req.payId, {Owner::None(), &OnCardPaid});
}
REPLY_HANDLER(SET_USER_BREAKICE_INFO, HandleSetUserBreakIceInfo)

} // namespace
} // namespace Zandrel
