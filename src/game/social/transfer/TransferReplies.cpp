#include "game/kernel/LogicMgr.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/transfer/UITransferAccountLogic.h"

// The transfer replies. The records follow what the service says; nothing here touches a balance.
namespace Zandrel {
namespace {

Ref<UITransferAccountLogic> Logic() {
    return LogicMgr::Get()->m_TransferAccountLogic;
}

void HandleCheck(const TransferAccountCheckRes& res, const Action<const TransferAccountCheckRes&>& callback) {
    const bool told = res.code == HttpResultCode::SUCCESS || res.code == HttpResultCode::TRANSFER_ACCOUNT_NOT_FOUND ||
                      res.code == HttpResultCode::TRANSFER_ACCOUNT_NOT_MATCAH;
    if (told && callback) callback(res);
}
REPLY_HANDLER(TRANSFER_ACCOUNT_CHECK, HandleCheck)

void HandleRecords(const TransferAccountRecordRes& res) {
    if (res.code != HttpResultCode::SUCCESS || !res.recordList) return;
    UserData().m_listDataTransferAccountRecords = *res.recordList;
    // TODO(social): UITransferAccountMainWindow shows here once it is built.
}
REPLY_HANDLER(TRANSFER_ACCOUNT_RECORD, HandleRecords)

void HandleApply(const TransferAccountApplyRes& res, const TransferAccountApplyReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    Logic()->AddRecord(res.utrId, req);
    // TODO(social): the main page's start button and the evidence page's notice, once they are built.
}
REPLY_HANDLER(TRANSFER_ACCOUNT_APPLY, HandleApply)

void HandleWithdraw(const TransferAccountDeleteRes& res, const TransferAccountDeleteReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    Logic()->RemoveRecord(req.utrId);
    Logic()->JumpToMainPage();
}
REPLY_HANDLER(TRANSFER_ACCOUNT_DELETE, HandleWithdraw)

} // namespace
} // namespace Zandrel
