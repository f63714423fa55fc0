// The service's answers to the wardrobe's messages.

#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/model/Item.h"

namespace Zandrel {
namespace {

/// A buy whose answer was lost goes out again once the service shows its items owned, so that the wallet here is
/// charged by the answer the service kept.
void ResendLostBuy(WardrobeMgr& manager) {
    const RequestRecord lost = manager.GetLostBuy();
    if (!lost) return;
    const List<int>& ids = lost.As<BuyUserWardrobeReq>().wardrobeList;
    const bool owned = ids.Any([&](int id) { return manager.GetItemById(id) != nullptr; }) && !ids.Any([&](int id) {
        const Item* item = manager.GetItemById(id);
        return item && !item->IsAcquired();
    });
    if (owned) HttpMsgReq::HttpSendAgain(HttpMsgId::BUY_USER_WARDROBE, lost, true);
}

void HandleGetUserWardrobeInfo(GetUserWardrobeInfoRes res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    if (!manager->IsInit()) manager->InitDisplayBase();
    manager->ParseInfo(res);
    ResendLostBuy(*manager);
}
REPLY_HANDLER(GET_USER_WARDROBE_INFO, HandleGetUserWardrobeInfo)

void HandleBuyUserWardrobe(const BuyUserWardrobeRes& res, const BuyUserWardrobeReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    manager->ForgetLostBuy();
    for (int id : req.wardrobeList)
        if (Item* item = manager->GetItemById(id)) item->SetCount(1);
    DataCenterUser& user = UserData();
    if (req.diamond > 0) user.AddDiamond(-req.diamond);
    if (req.rMoney > 0) user.AddRMoney(-req.rMoney);
    if (req.useProp && req.propNum > 0) PropData().DecrPropCount(EPropId::ClothPass, req.propNum);
    EventComponent::Get()->Fire(manager, WardrobeBuyFinishedEventArgs::Create(req.wardrobeList));
}
REPLY_HANDLER(BUY_USER_WARDROBE, HandleBuyUserWardrobe)

// Only a save that the service took is filed as the saved outfit; the caller hears every answer.
void HandleChangeUserWardrobe(const ChangeUserWardrobeRes& res, const ChangeUserWardrobeReq& req,
                              WardrobeMgr::SaveFinished finished) {
    if (res.code == HttpResultCode::SUCCESS && req.wardrobeList)
        WardrobeMgr::Get()->OnSaveAccepted(*req.wardrobeList, req.curWardrobeName);
    if (finished) finished(res.code, req.wardrobeList);
}
REPLY_HANDLER(CHANGE_USER_WARDORBE, HandleChangeUserWardrobe)

} // namespace
} // namespace Zandrel
