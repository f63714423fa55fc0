/*
 * Sends the messages for deleting an account and for transferring one, each as a record passed to
 * SendLocked with its message id. Designated initialisers fill the records, so these must stay
 * aggregates and the members must be named in declaration order.
 */
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/requests/Sending.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

SentRequest HttpMsgReq::SendDeleteUser() {
    return SendLocked(DELETE_USER, DeleteUserReq{});
}

SentRequest HttpMsgReq::SendDeleteUserRequestReq() {
    return SendLocked(DELETE_USER_REQUEST, DeleteUserRequestReqDef{});
}

SentRequest HttpMsgReq::SendDeleteUserCancelReq(Action<> callback) {
    return SendLocked(DELETE_USER_CANCEL, DeleteUserCancelReqDef{}, std::move(callback));
}

// The handler has to take its callback as exactly this Action type, since ReplyHandlers matches
// the extra by type without converting it; even an Action<> would be rejected with an error.
SentRequest HttpMsgReq::SendTransferAccountCheck(int fromUserId, Action<const TransferAccountCheckRes&> action) {
    return SendLocked(TRANSFER_ACCOUNT_CHECK, TransferAccountCheckReq{.fromUserId = fromUserId}, std::move(action));
}

SentRequest HttpMsgReq::SendTransferAccountRecord() {
    return SendLocked(TRANSFER_ACCOUNT_RECORD, TransferAccountRecordReq{});
}

SentRequest HttpMsgReq::SendTransferAccountApply(int fromId, const std::string& method,
                                                 const std::string& evidenceContent,
                                                 const List<std::string>& evidenceImage) {
    return SendLocked(
        TRANSFER_ACCOUNT_APPLY,
        TransferAccountApplyReq{
            .fromId = fromId, .method = method, .evidenceContent = evidenceContent, .evidenceImage = evidenceImage});
}

SentRequest HttpMsgReq::SendTransferAccountDelete(int utrId) {
    return SendLocked(TRANSFER_ACCOUNT_DELETE, TransferAccountDeleteReq{.utrId = utrId});
}

} // namespace Zandrel
