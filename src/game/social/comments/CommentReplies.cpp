/*
 * Receives the replies to the comment requests and hands the successful ones to DataCenterComment,
 * with the request where the merge needs it. The data centre changes its entries and then calls
 * the callback stored for that kind of request. Effects outside the data centre are made here:
 * task progress after a sent comment, the user's counters, the report dialog and the red dot.
 */
#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/RedDotLogic.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/comments/DataCenterComment.h"
#include "game/social/comments/UICommentMyWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

// The service's answers to the comment requests. Only a success reaches the data centre; a refused vote is put
// back by the notice that its send attached.

namespace Zandrel {
namespace {

DataCenterComment& Comments() {
    return *DataCenter::Get()->m_dataCenterComment;
}

bool Succeeded(const ResHeadDef& res) {
    return res.code == HttpResultCode::SUCCESS;
}

void HandleCommentGetList(const CommentGetListResDef& res, const CommentGetListReqDef& req) {
    if (Succeeded(res)) Comments().HandleCommentGetListResFinished(res, req);
}
REPLY_HANDLER(COMMENT_GET_LIST, HandleCommentGetList)

void HandleCommentGetReplyList(const CommentGetReplyListResDef& res, const CommentGetReplyListReqDef& req) {
    // The replies alone are not enough for the merge: the request names the top comment and the
    // book they belong to.
    if (Succeeded(res)) Comments().HandleCommentGetReplyListFinished(res.replyList, req);
}
REPLY_HANDLER(COMMENT_GET_REPLY_LIST, HandleCommentGetReplyList)

void HandleCommentSend(const CommentSendResDef& res, const CommentSendReqDef& req) {
    if (!Succeeded(res)) return;
    // The merge comes first, so the new comment is in the table and its callback has run before
    // the task progress plays.
    Comments().HandleCommentWriteFinished(res, req);
    TaskLogic& tasks = *LogicMgr::Get()->m_TaskLogic;
    // Entries of earlier updates go first, so the list is empty when this comment counts as one
    // step.
    tasks.bookTaskProgressList.clear();
    tasks.UpdateTask(ETaskKey::CommentaryKey, 1, EFinishTaskType::add);
    tasks.PlayBookTaskProgress();
}
REPLY_HANDLER(COMMENT_SEND, HandleCommentSend)

void HandleCommentGiveLike(const CommentGiveLikeResDef& res) {
    if (Succeeded(res)) Comments().HandleCommentGiveLikeFinished(HttpResultCode::SUCCESS);
}
REPLY_HANDLER(COMMENT_GIVE_LIKE, HandleCommentGiveLike)

void HandleCommentCancelLike(const CommentCancelLikeResDef& res) {
    // A withdrawn vote ends like a given one, since SendVote keeps the callback of both in the
    // same slot.
    if (Succeeded(res)) Comments().HandleCommentGiveLikeFinished(HttpResultCode::SUCCESS);
}
REPLY_HANDLER(COMMENT_CANCEL_LIKE, HandleCommentCancelLike)

void HandleCommentReport(const CommentReportResDef& res) {
    if (!Succeeded(res)) return;
    // The report counts even when there is no UI to show the dialog.
    ++UserData().m_iCommentReportCount;
    if (UI::Get())
        UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_comment_report_submitted");
}
REPLY_HANDLER(COMMENT_REPORT, HandleCommentReport)

void HandleCommentDelete(const CommentDeleteResDef& res, const CommentDeleteReqDef& req) {
    if (Succeeded(res)) Comments().HandleCommentDeleteFinished(HttpResultCode::SUCCESS, req);
}
REPLY_HANDLER(COMMENT_DELETE, HandleCommentDelete)

void HandleCommentGetMine(const CommentGetMineResDef& res, const CommentGetMineReqDef& req) {
    if (Succeeded(res)) Comments().HandleGetMineCommentListFinished(res.commentList, req);
}
REPLY_HANDLER(COMMENT_GET_MINE, HandleCommentGetMine)

void HandleCommentIgnoreAllReply(const CommentIgnoreAllReplyResDef& res) {
    if (!Succeeded(res)) return;
    // Only this list is emptied; its entries stay in the table by id. The panel is told
    // afterwards, when no new comments are left in the list.
    Comments().m_listMyNewComments.clear();
    if (UI::Get())
        if (const auto window = UI::Get()->FindWindow<UICommentMyWindow>(); window && UI::IsWindowVisible(window))
            window->NewPanel()->IgnoreAllNewReplyFinished();
    // The counter falls to 0 before the red dot refreshes, and does so with the window closed too.
    UserData().m_iCommentPoint = 0;
    LogicMgr::Get()->m_RedDotLogic->RefreshNavigationWindowRedDot();
}
REPLY_HANDLER(COMMENT_IGNORE_ALL_REPLY, HandleCommentIgnoreAllReply)

void HandleCommentLookReply(const CommentLookReplyResDef& res, const CommentLookReplyReqDef& req) {
    if (Succeeded(res)) Comments().HandleCommentLookReplyFinished(res, req);
}
REPLY_HANDLER(COMMENT_LOOK_REPLY, HandleCommentLookReply)

} // namespace
} // namespace Zandrel
