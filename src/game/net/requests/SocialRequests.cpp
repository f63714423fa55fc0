/*
 * Builds the requests for feedback, book comments, player boards, mail, sharing and invitations.
 * Comment requests name their target by moduleType and bookId, while board requests name it by
 * fromUserId. Most board requests also carry a callback as the extra std::any, whose signature
 * differs from one to the next and must match what the reply's handler casts to. Likes and their
 * cancelling go out unlocked, whereas writing, deleting and reporting are locked and are refused
 * while the same message id is pending.
 */
#include "game/net/records/account/DataPhone.h"
#include "game/net/records/social/BoardRecords.h"
#include "game/net/records/social/CommentRecords.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/records/social/MailRecords.h"
#include "game/net/requests/Sending.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

namespace {

// Page size for comment lists, whose callers choose only the page. Board lists take their count
// from the caller instead. Changing this value shifts which comments a given page number covers,
// so a list already partly loaded would not line up with its next page.
constexpr int CommentsPerPage = 10;

} // namespace

// Adds the sender's details to the caller's text: nickname and agent id from User(), device data
// from Phone(). All of it is copied into the record now, so later changes to the player's data do
// not alter a feedback already sent.
SentRequest HttpMsgReq::SendFeedbackRes(int issueType, const std::string& emailAddr, const std::string& messageContent,
                                        const List<std::string>& detailImage) {
    const DataPhone& phone = Phone();
    // phoneSystem joins platform and systemVersion with nothing between them, so "X" and "9" give
    // "X9". clientVersion is the phone data's versionName, not the text that ClientVersion()
    // returns.
    return SendLocked(SEND_FEEDBACK, SendFeedbackReqDef{.issueType = issueType,
                                                        .emailAddr = emailAddr,
                                                        .messageContent = messageContent,
                                                        .detailImage = detailImage,
                                                        .nickName = User().m_sNickName,
                                                        .clientVersion = phone.versionName,
                                                        .phoneModel = phone.model,
                                                        .phoneSystem = phone.platform + phone.systemVersion,
                                                        .agentId = User().m_iAgentId});
}

// languageRange is fixed to 1 here and in the reply list, so the two lists are asked for with the
// same range. Unlike the reply list, this one lets the caller choose an order.
SentRequest HttpMsgReq::SendCommentGetListReq(int moduleType, int bookId, int orderType, int page) {
    return SendLocked(COMMENT_GET_LIST, CommentGetListReqDef{.commentType = moduleType,
                                                             .bookId = bookId,
                                                             .languageRange = 1,
                                                             .orderType = orderType,
                                                             .page = page,
                                                             .count = CommentsPerPage});
}

// commentId names the comment whose replies are wanted, and page counts through those replies,
// separately from the page of the comment list itself.
SentRequest HttpMsgReq::SendCommentGetReplyListReq(int moduleType, int bookId, int commentId, int page) {
    return SendLocked(COMMENT_GET_REPLY_LIST, CommentGetReplyListReqDef{.commentType = moduleType,
                                                                        .bookId = bookId,
                                                                        .commentId = commentId,
                                                                        .languageRange = 1,
                                                                        .page = page,
                                                                        .count = CommentsPerPage});
}

// One message id serves new comments and replies alike; replyId and subReplyId are what set them
// apart. Since the send is locked, a second text sent while the first is pending is refused, so
// keep the player's text until the returned SentRequest has been tested.
SentRequest HttpMsgReq::SendCommentWriteReq(int moduleType, int bookId, const std::string& content, int replyId,
                                            int subReplyId, const std::string& extendParams) {
    return SendLocked(COMMENT_SEND, CommentSendReqDef{.commentType = moduleType,
                                                      .bookId = bookId,
                                                      .replyId = replyId,
                                                      .subReplyId = subReplyId,
                                                      .content = content,
                                                      .extendParams = extendParams});
}

// Giving and cancelling a like carry the same four fields and differ only in record type and
// message id. A change to the fields of one usually belongs in the other as well.
SentRequest HttpMsgReq::SendCommentGiveLikeReq(int moduleType, int bookId, int commentId, int oppType) {
    return SendUnlocked(
        COMMENT_GIVE_LIKE,
        CommentGiveLikeReqDef{.commentType = moduleType, .bookId = bookId, .commentId = commentId, .oppType = oppType});
}

SentRequest HttpMsgReq::SendCommentCancelLikeReq(int moduleType, int bookId, int commentId, int oppType) {
    return SendUnlocked(COMMENT_CANCEL_LIKE,
                        CommentCancelLikeReqDef{
                            .commentType = moduleType, .bookId = bookId, .commentId = commentId, .oppType = oppType});
}

// Sends a reason, a note and images along with the target, whereas SendBoardReportReq sends only
// the target and takes a callback.
SentRequest HttpMsgReq::SendCommentReportReq(int moduleType, int bookId, int commentId, int issueType,
                                             const std::string& reportNote, const List<std::string>& detailImage) {
    return SendLocked(COMMENT_REPORT, CommentReportReqDef{.commentType = moduleType,
                                                          .bookId = bookId,
                                                          .commentId = commentId,
                                                          .issueType = issueType,
                                                          .reportNote = reportNote,
                                                          .detailImage = detailImage});
}

// No callback is taken, so a caller that must react to a failed delete can set OnFailure on the
// returned SentRequest.
SentRequest HttpMsgReq::SendCommentDeleteReq(int moduleType, int bookId, int commentId) {
    return SendLocked(COMMENT_DELETE,
                      CommentDeleteReqDef{.commentType = moduleType, .bookId = bookId, .commentId = commentId});
}

SentRequest HttpMsgReq::SendCommentGetMineReq(int type, int page, int count) {
    return SendLocked(COMMENT_GET_MINE, CommentGetMineReqDef{.type = type, .page = page, .count = CommentsPerPage});
}

SentRequest HttpMsgReq::SendCommentIgnoreAllReplyReq() {
    return SendUnlocked(COMMENT_IGNORE_ALL_REPLY, CommentIgnoreAllReplyReqDef{});
}

SentRequest HttpMsgReq::SendCommentLookReply(int bookId, int commentId, int count) {
    return SendLocked(COMMENT_LOOK_REPLY,
                      CommentLookReplyReqDef{.bookId = bookId, .commentId = commentId, .count = CommentsPerPage});
}

// The callback receives both the request and the reply, so the sender can see which text and
// target the reply belongs to without capturing them. The reply's handler has to cast the extra to
// exactly this two-argument Action.
SentRequest HttpMsgReq::SendBoardSendReq(int fromUserId, int replyId, int subReplyId, const std::string& content,
                                         Action<const BoardSendReqDef&, const BoardSendResDef&> callback) {
    return SendLocked(
        BOARD_SEND,
        BoardSendReqDef{.fromUserId = fromUserId, .replyId = replyId, .subReplyId = subReplyId, .content = content},
        std::move(callback));
}

// This callback gets only the reply, unlike the one of SendBoardSendReq, so a caller that needs
// the comment id from its request must capture it.
SentRequest HttpMsgReq::SendBoardCancelLikeReq(int fromUserId, int commentId,
                                               Action<const BoardCancelLikeResDef&> callback) {
    return SendUnlocked(BOARD_CANCEL_LIKE, BoardCancelLikeReqDef{.fromUserId = fromUserId, .commentId = commentId},
                        std::move(callback));
}

SentRequest HttpMsgReq::SendBoardDeleteReq(int fromUserId, int commentId, Action<> callback) {
    return SendLocked(BOARD_DELETE, BoardDeleteReqDef{.fromUserId = fromUserId, .commentId = commentId},
                      std::move(callback));
}

// Page and count both come from the caller, who must keep count the same from page to page for the
// pages to join up. The request is handed to the callback too, which lets it tell which page and
// order a reply answers.
SentRequest HttpMsgReq::SendBoardGetListReq(int fromUserId, int orderType, int page, int count,
                                            Action<const BoardGetListReqDef&, const BoardGetListResDef&> callback) {
    return SendLocked(
        BOARD_GET_LIST,
        BoardGetListReqDef{.fromUserId = fromUserId, .orderType = orderType, .page = page, .count = count},
        std::move(callback));
}

// Needs both the board's fromUserId and the commentId, since the record names the comment within a
// board. There is no order to choose, unlike in SendBoardGetListReq.
SentRequest HttpMsgReq::SendBoardGetReplyListReq(
    int fromUserId, int commentId, int page, int count,
    Action<const BoardGetReplyListReqDef&, const BoardGetReplyListResDef&> callback) {
    return SendLocked(
        BOARD_GET_REPLY_LIST,
        BoardGetReplyListReqDef{.fromUserId = fromUserId, .commentId = commentId, .page = page, .count = count},
        std::move(callback));
}

SentRequest HttpMsgReq::SendBoardGiveLikeReq(int fromUserId, int commentId,
                                             Action<const BoardGiveLikeResDef&> callback) {
    return SendUnlocked(BOARD_GIVE_LIKE, BoardGiveLikeReqDef{.fromUserId = fromUserId, .commentId = commentId},
                        std::move(callback));
}

SentRequest HttpMsgReq::SendBoardReportReq(int fromUserId, int commentId, Action<> callback) {
    return SendLocked(BOARD_REPORT, BoardReportReqDef{.fromUserId = fromUserId, .commentId = commentId},
                      std::move(callback));
}

// gameMessageType is fixed to 1, so callers cannot ask for another kind of message through this
// method.
SentRequest HttpMsgReq::SendGetMailListReq() {
    return SendLocked(HANDLE_GET_SYSTEM_LETTER, GetMailListReqDef{.gameMessageType = 1});
}

SentRequest HttpMsgReq::SendGetMailRewardReq(int id) {
    return SendLocked(HANDLE_GET_SYSTEM_LETTER_AWARD, GetMaillRewardReqDef{.id = id});
}

// Takes the ids from the caller, so the claim covers just the letters listed. It has its own
// message id, apart from the single claim, and a pending single claim does not by itself cause it
// to be refused.
SentRequest HttpMsgReq::SendGetSystemLetterAllAwardReq(const List<int>& ids) {
    return SendLocked(HANDLE_GET_SYSTEM_LETTER_ALL_AWARD, GetSystemLetterAllAwardReqDef{.ids = ids});
}

SentRequest HttpMsgReq::SendGetNewsInfoReq(int id) {
    return SendLocked(GET_NEWS_INFO, GetNewsInfoReqDef{.gnId = id});
}

// Both numbers pass through Concat on the way into the record, unlike those of the comment and
// board lists, which are stored as plain ints.
SentRequest HttpMsgReq::SendGetFeedbackListReq(int page, int count) {
    return SendLocked(GET_FEEDBACK_LIST, GetFeedbackListReqDef{.page = Concat(page), .count = Concat(count)});
}

// An absent source stays nullopt in the record and so remains distinct from an empty text.
SentRequest HttpMsgReq::SendHandleShare(const std::optional<std::string>& source) {
    return SendUnlocked(HANDLE_SHARE, HandleShareReq{.source = source});
}

SentRequest HttpMsgReq::SendShareChatRoom() {
    return SendLocked(SHARE_CHAT_ROOM, ShareChatRoomReq{});
}

SentRequest HttpMsgReq::SendGetInviteRoleInfo() {
    return SendLocked(INVITE_GET_ROLE_INFO, InviteGetRoleInfoReq{});
}

SentRequest HttpMsgReq::SendGetInviteFriendsInfo(int invitedId) {
    return SendLocked(INVITE_GET_FRIENDS_INFO, InviteGetFriendsInfoReq{.invitedId = invitedId});
}

SentRequest HttpMsgReq::SendInputInviteCode(const std::string& code) {
    return SendLocked(INVITE_INPUT_CODE, InviteInputCodeReq{.inviteCode = code});
}

// gotNum is passed on as given; type and id together name the reward, and swapping these ints
// would still compile.
SentRequest HttpMsgReq::SendGetInviteReward(int type, int id, int gotNum) {
    return SendLocked(INVITE_GET_REWARD, InviteGetRewardReq{.rewardType = type, .rewardId = id, .gotNum = gotNum});
}

} // namespace Zandrel
