/*
 * Ties each board message to a handler that hands the service's answer to the callback given with
 * the request. A callback that takes the answer of a list or a like has to check the code itself.
 * For the other messages a callback that runs already means success, and after a failure it does
 * not run at all.
 */
#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/BoardRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

// The service's answers to the board requests. The codes that every message shares never get here; lists and likes
// hear every other code, writes, reports and deletes only a success.

namespace Zandrel {
namespace {

bool Succeeded(const ResHeadDef& res) {
    return res.code == HttpResultCode::SUCCESS;
}

void HandleBoardGetListRes(const BoardGetListResDef& res, const BoardGetListReqDef& req,
                           const Action<const BoardGetListReqDef&, const BoardGetListResDef&>& callback) {
    callback(req, res);
}
REPLY_HANDLER(BOARD_GET_LIST, HandleBoardGetListRes)

void HandleBoardGetReplyListRes(
    const BoardGetReplyListResDef& res, const BoardGetReplyListReqDef& req,
    const Action<const BoardGetReplyListReqDef&, const BoardGetReplyListResDef&>& callback) {
    callback(req, res);
}
REPLY_HANDLER(BOARD_GET_REPLY_LIST, HandleBoardGetReplyListRes)

// Writing on another's board counts for the tasks.
void HandleBoardSendRes(const BoardSendResDef& res, const BoardSendReqDef& req,
                        const Action<const BoardSendReqDef&, const BoardSendResDef&>& callback) {
    if (!Succeeded(res)) return;
    // The request's fromUserId is the owner of the board, not the writer, so a message on the
    // player's own board has equal ids and leaves the task as it is.
    if (req.fromUserId != UserData().m_iUserID)
        LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::LeaveMessageKey, 1, EFinishTaskType::add);
    callback(req, res);
}
REPLY_HANDLER(BOARD_SEND, HandleBoardSendRes)

void HandleBoardGiveLiveRes(const BoardGiveLikeResDef& res, const Action<const BoardGiveLikeResDef&>& callback) {
    // Failures must pass through here: the comment row has already shown the like and takes it
    // back only when it hears of the refusal.
    callback(res);
}
REPLY_HANDLER(BOARD_GIVE_LIKE, HandleBoardGiveLiveRes)

void HandleBoardCancelLikeRes(const BoardCancelLikeResDef& res, const Action<const BoardCancelLikeResDef&>& callback) {
    callback(res);
}
REPLY_HANDLER(BOARD_CANCEL_LIKE, HandleBoardCancelLikeRes)

void HandleBoardReportRes(const BoardReportResDef& res, const Action<>& callback) {
    if (Succeeded(res)) callback();
}
REPLY_HANDLER(BOARD_REPORT, HandleBoardReportRes)

void HandleBoardDeleteRes(const BoardDeleteResDef& res, const Action<>& callback) {
    if (Succeeded(res)) callback();
}
REPLY_HANDLER(BOARD_DELETE, HandleBoardDeleteRes)

} // namespace
} // namespace Zandrel
