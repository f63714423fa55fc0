#include "game/kernel/LogicMgr.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/social/transfer/UITransferAccountWindows.h"
#include "game/ui/UI.h"

// The transfer replies. The records follow what the service says. A filed request has cost the diamonds that the
// main window shows, which the service charged in the same step, so the wallet shows that charge at once rather than
// from the next sign-in, where it held diamonds that the player no longer had.
namespace Zandrel {
namespace {

Ref<UITransferAccountLogic> Logic() {
    return LogicMgr::Get()->m_TransferAccountLogic;
}

void HandleTransferAccountCheck(const TransferAccountCheckRes& res,
                                const Action<const TransferAccountCheckRes&>& callback) {
    const bool told = res.code == HttpResultCode::SUCCESS || res.code == HttpResultCode::TRANSFER_ACCOUNT_NOT_FOUND ||
                      res.code == HttpResultCode::TRANSFER_ACCOUNT_NOT_MATCAH;
    if (told && callback) callback(res);
}
REPLY_HANDLER(TRANSFER_ACCOUNT_CHECK, HandleTransferAccountCheck)

void HandleTransferAccountRecord(const TransferAccountRecordRes& res) {
    if (res.code != HttpResultCode::SUCCESS || !res.recordList) return;
    UserData().m_listDataTransferAccountRecords = *res.recordList;
    if (UI::Get()) UI::Get()->GetWindow<UITransferAccountMainWindow>()->Show();
}
REPLY_HANDLER(TRANSFER_ACCOUNT_RECORD, HandleTransferAccountRecord)

void HandleTransferAccountApply(const TransferAccountApplyRes& res, const TransferAccountApplyReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    Logic()->AddRecord(res.utrId, req);
    UserData().AddDiamond(-Logic()->GetCostDiamond());
    if (!UI::Get()) return;
    if (const auto main = UI::Get()->FindWindow<UITransferAccountMainWindow>()) main->RefreshButtonsState();
    if (const auto page = UI::Get()->FindWindow<UITransferAccountCheckPersonalWindow>()) page->HandleSubmitCallBack();
}
REPLY_HANDLER(TRANSFER_ACCOUNT_APPLY, HandleTransferAccountApply)

void HandleTransferAccountDelete(const TransferAccountDeleteRes& res, const TransferAccountDeleteReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    Logic()->RemoveRecord(req.utrId);
    Logic()->JumpToMainPage();
    if (!UI::Get()) return;
    if (const auto main = UI::Get()->FindWindow<UITransferAccountMainWindow>()) main->RefreshButtonsState();
}
REPLY_HANDLER(TRANSFER_ACCOUNT_DELETE, HandleTransferAccountDelete)

} // namespace
} // namespace Zandrel
