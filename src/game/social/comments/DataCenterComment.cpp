/*
 * Turns service records into shared comment entries and keeps them in one table by id and in
 * separate lists for the windows. A send method stores the window's callback in a slot; the
 * matching Handle method merges the reply first and calls the slot last, so the callback finds the
 * entries up to date. Table and lists hold pointers, so a change to an entry shows wherever that
 * same object is held. Writes, votes and deletions also pass through SendAgainWhenLost, as their
 * answer may get lost after the service has acted. A book list that has run out ends in a closing
 * entry marked isLastTip.
 */
#include "game/social/comments/DataCenterComment.h"

#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"

namespace Zandrel {
namespace {

using Comment = DataCenterComment::Comment;

/// A short page: the list has run out.
constexpr int FullPage = Constant::COMMENT_PAGE_COUNT;
constexpr int VoteRefused = 1;

// Gives the first match, or an empty pointer when none is there. The closing entry has id 0, so a
// search for 0 in a book list can find it.
Comment FindIn(const List<Comment>& list, int commentId) {
    return list.Find([&](const Comment& comment) { return comment->m_iId == commentId; });
}

bool HoldsId(const List<Comment>& list, int commentId) {
    return list.Any([&](const Comment& comment) { return comment->m_iId == commentId; });
}

// Copies the player's current id, name and head frame into an entry. The face image is not among
// them: HandleCommentWriteFinished sets it itself, while the own lists take it from the record.
void TakeAuthorFromUser(DataComment& comment) {
    const DataCenterUser& user = UserData();
    comment.m_iUserId = user.m_iUserID;
    comment.m_sNickName = user.m_sNickName;
    comment.m_iHeadFrameId = user.m_iHeadFrameId;
}

} // namespace

Comment DataCenterComment::GetCommentById(int id) const {
    return m_dicBookComments.Get(id);
}

Comment DataCenterComment::GetHotCommentById(int commentId) const {
    return FindIn(m_listHotBookComments, commentId);
}

Comment DataCenterComment::GetNewCommentById(int commentId) const {
    return FindIn(m_listNewBookComments, commentId);
}

Comment DataCenterComment::GetMyNewCommentById(int commentId) const {
    return FindIn(m_listMyNewComments, commentId);
}

Comment DataCenterComment::GetMyHistoryCommentById(int commentId) const {
    return FindIn(m_listMyHistoryComments, commentId);
}

Comment DataCenterComment::GetCommentOrCreateCommentByRes(const CommentInfoRes& infoRes) {
    // A known entry comes back without being parsed again, so a vote already shown on it is not
    // overwritten by the counts in a page.
    if (const Comment known = GetCommentById(infoRes.id)) return known;
    const auto comment = MakeShared<DataComment>();
    comment->ParseInfoRes(infoRes);
    m_dicBookComments.Set(infoRes.id, comment);
    return comment;
}

void DataCenterComment::ClearAll() {
    // Entries held elsewhere live on, but a late page of replies to one of them no longer finds
    // its top comment here and reports 0.
    m_dicBookComments.clear();
    m_listHotBookComments.clear();
    m_listNewBookComments.clear();
}

void DataCenterComment::AddComment(ECommentModuleType moduleType, const Comment& newComment, bool isAdd) {
    // A comment of another module type is placed in no list.
    if (moduleType == ECommentModuleType::BookComment) AddCommentToBookComments(newComment, isAdd);
}

// An empty new list that is not on screen stays empty, so that its first page still comes from the service. The
// hot list takes the comment only when its place is on a loaded page.
void DataCenterComment::AddCommentToBookComments(const Comment& newComment, bool isAdd) {
    if (!m_listNewBookComments.empty() || isAdd) m_listNewBookComments.Insert(0, newComment);
    // A new comment has score 0. If the lowest loaded score is 5, its place is on a later page and
    // it stays out; if a comment with score 0 is loaded, the new one belongs beside it.
    if (m_bIsReachHotCommentMaxPage || IsExistZeroComment()) {
        m_listHotBookComments.push_back(newComment);
        HotBookCommentsSort();
    }
}

bool DataCenterComment::IsExistZeroComment() const {
    return m_listHotBookComments.Any(
        [](const Comment& comment) { return comment->m_iLikeCount == 0 && comment->m_iReplyCount == 0; });
}

void DataCenterComment::HotBookCommentsSort() {
    m_listHotBookComments.Sort([](const Comment& a, const Comment& b) {
        // The sum is made in 64 bits, so two large counts cannot overflow. For example, 3 likes
        // and 2 replies give 5 and go before 4 likes without replies. The closing entry has score
        // 0 and date 0, so it sorts behind every comment with a real date.
        const int64_t scoreA = int64_t{a->m_iLikeCount} + a->m_iReplyCount;
        const int64_t scoreB = int64_t{b->m_iLikeCount} + b->m_iReplyCount;
        if (scoreA != scoreB) return scoreA > scoreB;
        return a->m_iCreateDate > b->m_iCreateDate;
    });
}

void DataCenterComment::RemoveComment(const Comment& deleteComment) {
    // The table drops the comment by its id, while the two book lists are searched for the entry
    // passed in. The player's own lists are left to RemoveMyComment.
    m_dicBookComments.Remove(deleteComment->m_iId);
    m_listHotBookComments.Remove(deleteComment);
    m_listNewBookComments.Remove(deleteComment);
}

void DataCenterComment::HandleReplyDelete(const Comment& deleteComment) {
    if (const Comment top = GetCommentById(deleteComment->m_iReplyId)) top->RemoveReply(deleteComment);
}

// The two lists hold entries of their own for the same comment, so the comment leaves both by its id.
void DataCenterComment::RemoveMyComment(const Comment& deleteComment) {
    const int id = deleteComment->m_iId;
    const auto isIt = [id](const Comment& comment) { return comment->m_iId == id; };
    m_listMyNewComments.RemoveIf(isIt);
    m_listMyHistoryComments.RemoveIf(isIt);
}

void DataCenterComment::SendCommentGetListReq(ECommentModuleType moduleType, int bookId, ECommentOrderType orderType,
                                              int page, Action<int> call) {
    if (HttpMsgReq::SendCommentGetListReq(int(moduleType), bookId, int(orderType), page))
        m_CommentGetListCall = std::move(call);
}

void DataCenterComment::SendCommentGetReplyList(ECommentModuleType moduleType, int bookId, int commentId, int page,
                                                Action<int> call) {
    // Uses the same slot as the comment lists, so a reply page asked for while a list page is on
    // its way takes over that callback.
    if (HttpMsgReq::SendCommentGetReplyListReq(int(moduleType), bookId, commentId, page))
        m_CommentGetListCall = std::move(call);
}

void DataCenterComment::SendCommentGiveLikeReq(const Comment& comment, ECommentModuleType moduleType,
                                               ECommentLikeType oppType, Action<int> call, DataComment::Vote before) {
    SendVote(false, comment, moduleType, oppType, std::move(call), before);
}

void DataCenterComment::SendCommentCancelLikeReq(const Comment& comment, ECommentModuleType moduleType,
                                                 ECommentLikeType oppType, Action<int> call, DataComment::Vote before) {
    SendVote(true, comment, moduleType, oppType, std::move(call), before);
}

// The vote before the change goes with the request, so a refusal puts back what the service still holds however
// many taps came since; the callback is the one of this request, since the slot may hold a later one.
void DataCenterComment::SendVote(bool cancel, const Comment& comment, ECommentModuleType moduleType,
                                 ECommentLikeType oppType, Action<int> call, DataComment::Vote before) {
    // A success reaches the window through this slot, by way of HandleCommentGiveLikeFinished; a
    // vote that failed for good uses the copy captured below.
    m_CommentLikeCall = call;
    const SentRequest sent = cancel ? HttpMsgReq::SendCommentCancelLikeReq(int(moduleType), comment->m_iAscriptionId,
                                                                           comment->m_iId, int(oppType))
                                    : HttpMsgReq::SendCommentGiveLikeReq(int(moduleType), comment->m_iAscriptionId,
                                                                         comment->m_iId, int(oppType));
    // A vote whose answer was lost may have been kept: it goes once more for the service's first answer, and only a
    // vote that failed for good is put back.
    SendAgainWhenLost(sent, cancel ? HttpMsgId::COMMENT_CANCEL_LIKE : HttpMsgId::COMMENT_GIVE_LIKE, {},
                      {Owner::None(), [comment, call, before](std::optional<int>) {
                           // The entry gets its old vote before the callback runs, so a row
                           // redrawn there shows the restored counts. The captured pointer keeps
                           // the entry alive until then, even if the lists have been cleared.
                           comment->SetVote(before);
                           call(VoteRefused);
                       }});
}

void DataCenterComment::SendCommentWriteReq(ECommentModuleType moduleType, int ascriptionId, const std::string& content,
                                            int replyId, int subReplyId, Action<Comment, int> call) {
    // The extend text goes out with the request, and HandleCommentWriteFinished reads it back from
    // there, so the local entry carries what was sent.
    const SentRequest sent = HttpMsgReq::SendCommentWriteReq(int(moduleType), ascriptionId, content, replyId,
                                                             subReplyId, GetExtendMessage(ascriptionId));
    // When nothing went out, the new callback is dropped and the slot keeps the earlier one.
    if (!sent) return;
    m_CommentWriteCall = std::move(call);
    // A comment whose answer was lost may have been written: it goes once more for the service's first answer, so it
    // shows once and is never written twice.
    SendAgainWhenLost(sent, HttpMsgId::COMMENT_SEND);
}

void DataCenterComment::SendGetMineCommentListReq(ECommentMineType type, int page, int count, Action<int> call) {
    if (HttpMsgReq::SendCommentGetMineReq(int(type), page, count)) m_CommentGetListCall = std::move(call);
}

void DataCenterComment::SendCommentLookReplyReq(int bookId, int commentId, int count, Action<Comment, int, int> call) {
    if (HttpMsgReq::SendCommentLookReply(bookId, commentId, count)) m_CommentLookReplyCall = std::move(call);
}

void DataCenterComment::SendCommentDeleteReq(ECommentModuleType type, const Comment& comment, Action<int> call) {
    const SentRequest sent = HttpMsgReq::SendCommentDeleteReq(int(type), comment->m_iAscriptionId, comment->m_iId);
    if (!sent) return;
    m_CommentDeleteCall = std::move(call);
    // A deletion whose answer was lost may have been made: it goes once more, so the comment leaves the list as it
    // left the service.
    SendAgainWhenLost(sent, HttpMsgId::COMMENT_DELETE);
}

// Merges a page of top comments and reports through the shared list slot how many entries came in.
// News comments are not merged and report 0.
void DataCenterComment::HandleCommentGetListResFinished(const CommentGetListResDef& resDef,
                                                        const CommentGetListReqDef& reqDef) {
    int added = 0;
    if (reqDef.commentType == int(ECommentModuleType::NewsComment)) {
        added = NewsCommentRes(resDef.commentList);
    } else if (reqDef.commentType == int(ECommentModuleType::BookComment)) {
        added = BookCommentRes(resDef.commentList, reqDef);
        // The hot list is complete when it holds fewer entries than the pages asked for could
        // fill. If a page had 10 entries, page 3 with 25 loaded would give 25 < 30. The test runs
        // before the closing entry is added, so a new one does not count as a comment.
        if (m_listHotBookComments.Count() < int64_t{reqDef.page} * FullPage) m_bIsReachHotCommentMaxPage = true;
        if (added < FullPage) {
            PraseLastComment(m_listHotBookComments);
            PraseLastComment(m_listNewBookComments);
            // The closing entry counts as one more, whether it was appended or only moved: an
            // empty page reports 1.
            ++added;
        }
    }
    m_CommentGetListCall(added);
}

// A known entry keeps its values: the page does not refresh it.
int DataCenterComment::BookCommentRes(const List<CommentInfoRes>& resComments, const CommentGetListReqDef& reqDef) {
    int added = 0;
    for (const CommentInfoRes& res : resComments) {
        const Comment comment = GetCommentOrCreateCommentByRes(res);
        // ParseInfoRes does not set the book, so it comes from the request. Votes and deletions
        // send it back to the service later.
        comment->m_iAscriptionId = reqDef.bookId;
        List<Comment>* list = nullptr;
        if (reqDef.orderType == int(ECommentOrderType::ByLikeAndReply)) list = &m_listHotBookComments;
        if (reqDef.orderType == int(ECommentOrderType::ByDate)) list = &m_listNewBookComments;
        // Pages can overlap: a comment posted between two requests pushes the last one of page 1
        // onto page 2, where it arrives again. It is skipped and not counted. With an order type
        // that has no list, the comment stays in the table only.
        if (!list || HoldsId(*list, res.id)) continue;
        list->push_back(comment);
        ++added;
    }
    return added;
}

int DataCenterComment::NewsCommentRes(const List<CommentInfoRes>&) {
    return 0;
}

// Keeps a single closing entry at the end of a list. When a later page has landed behind it, the
// list A, closing, B becomes A, B, closing.
int DataCenterComment::PraseLastComment(List<Comment>& comments) {
    const int index = comments.FindIndex([](const Comment& comment) { return comment->isLastTip; });
    if (index >= 0) {
        const Comment closing = comments[index];
        comments.RemoveAt(index);
        comments.push_back(closing);
        return 0;
    }
    const auto closing = MakeShared<DataComment>();
    closing->isLastTip = true;
    // Reset leaves isLastTip alone, so the mark set before it survives.
    closing->Reset();
    comments.push_back(closing);
    return 1;
}

// Unlike a known top comment, a known reply is refreshed from its record and keeps its place; a
// new one goes to the end. Ten records of which three are known give 7. Replies loaded here are
// held by their top comment and get no table entry.
int DataCenterComment::MergeReplies(DataComment& top, const List<ReplyCommentInfoRes>& replyList, int commentId,
                                    int bookId) {
    int added = 0;
    for (const ReplyCommentInfoRes& res : replyList) {
        Comment reply = top.GetReplyCommentById(res.id);
        if (!reply) {
            reply = MakeShared<DataComment>();
            top.m_listReply.push_back(reply);
            ++added;
        }
        // ParseReplyInfoRes sets neither the top comment nor the book, so both come from the
        // request.
        reply->m_iReplyId = commentId;
        reply->m_iAscriptionId = bookId;
        reply->ParseReplyInfoRes(res);
    }
    return added;
}

void DataCenterComment::HandleCommentGetReplyListFinished(const List<ReplyCommentInfoRes>& replyList,
                                                          const CommentGetReplyListReqDef& reqDef) {
    const Comment top = GetCommentById(reqDef.commentId);
    // A top comment that is no longer known still leads to the callback, with 0, so the window
    // hears that the request has ended.
    m_CommentGetListCall(top ? MergeReplies(*top, replyList, reqDef.commentId, reqDef.bookId) : 0);
}

void DataCenterComment::HandleCommentLookReplyFinished(const CommentLookReplyResDef& res,
                                                       const CommentLookReplyReqDef& req) {
    Comment main = GetCommentById(res.mainComment.id);
    if (!main) {
        main = MakeShared<DataComment>();
        main->ParseInfoRes(res.mainComment);
    }
    main->m_iAscriptionId = req.bookId;
    const int added = MergeReplies(*main, res.replyList, req.commentId, req.bookId);
    // The page comes from the reply, as the request names only a comment and a count.
    m_CommentLookReplyCall(main, res.page, added);
}

void DataCenterComment::HandleGetMineCommentListFinished(const List<MyCommentInfoRes>& myCommentList,
                                                         const CommentGetMineReqDef& reqDef) {
    // Any type other than New goes to the history list.
    List<Comment>& list = reqDef.type == int(ECommentMineType::New) ? m_listMyNewComments : m_listMyHistoryComments;
    int added = 0;
    for (const MyCommentInfoRes& res : myCommentList) {
        // The search covers the chosen list only, so a comment that moves from new to history gets
        // a second object there. A known entry is refreshed in place, and rows that hold it see
        // the new values.
        Comment comment = FindIn(list, res.id);
        if (!comment) {
            comment = MakeShared<DataComment>();
            list.push_back(comment);
            ++added;
        }
        comment->ParseMyCommentInfoRes(res);
        TakeAuthorFromUser(*comment);
        // The table now points to this list's object, in place of the one it held for the id.
        m_dicBookComments.Set(res.id, comment);
    }
    m_CommentGetListCall(added);
}

// Builds the player's new comment without asking for it again: the reply gives the id, the request
// the text and the target, and the user data the author. When the callback runs the entry is only
// in the table; AddComment or AddReplyData puts it where it is shown.
void DataCenterComment::HandleCommentWriteFinished(const CommentSendResDef& resDef, const CommentSendReqDef& reqDef) {
    DataCenterUser& user = UserData();
    const auto comment = MakeShared<DataComment>();
    comment->m_iId = resDef.commentId;
    comment->m_iAscriptionId = reqDef.bookId;
    TakeAuthorFromUser(*comment);
    comment->m_sFaceImg = user.m_sIconUrl;
    // The date is server time, so the entry sorts correctly among dates that came from the service
    // even when the device clock is off.
    comment->m_iCreateDate = UtilTime::GetServerTime();
    comment->m_sContent = reqDef.content;
    comment->m_iReplyId = reqDef.replyId;
    comment->ParseExtend(reqDef.extendParams);
    m_dicBookComments.Set(comment->m_iId, comment);
    m_iLastWriteTime = comment->m_iCreateDate;

    // Replies count towards the book's comments too; a book that is not known is passed over.
    if (const auto book = BookData().GetBookDataById(reqDef.bookId, true)) ++book->m_iCommentCount;

    // A top comment has replyId 0. A reply to comment 40 has replyId 40 and subReplyId 0; an
    // answer to reply 52 below it has 40 and 52.
    if (reqDef.replyId > 0) {
        if (const Comment top = GetCommentById(reqDef.replyId)) {
            comment->m_iReplyUserId = top->m_iUserId;
            if (reqDef.subReplyId > 0) {
                if (const Comment answered = top->GetReplyCommentById(reqDef.subReplyId)) {
                    comment->m_iSubReplyId = answered->m_iUserId;
                    comment->m_sReplyNickName = answered->m_sNickName;
                } else {
                    Log::Error("发生异常，找不到子评论 ID = {}", reqDef.subReplyId);
                }
            }
            // An answer under the player's own top comment raises the counter, and the red dot
            // refreshes after that.
            if (top->m_iUserId == user.m_iUserID) {
                ++user.m_iCommentPoint;
                LogicMgr::Get()->m_RedDotLogic->RefreshNavigationWindowRedDot();
            }
        } else {
            Log::Error("发生异常，找不到评论 ID = {}", reqDef.replyId);
        }
    }
    // Runs even when the answered comment was not found, since the service has already accepted
    // the text.
    m_CommentWriteCall(comment, resDef.code);
}

void DataCenterComment::HandleCommentGiveLikeFinished(int result) {
    m_CommentLikeCall(result);
}

void DataCenterComment::HandleCommentDeleteFinished(int result, const CommentDeleteReqDef&) {
    // Nothing leaves the table or the lists here; RemoveComment, HandleReplyDelete and
    // RemoveMyComment do that.
    m_CommentDeleteCall(result);
}

std::string DataCenterComment::GetExtendMessage(int bookId) {
    DataCommentExtendParams extend;
    if (const auto book = BookData().GetBookDataById(bookId, true)) {
        // The reading record is kept under m_iBigBookId, not under the id of the book passed in.
        // IsFinish is 1 only when there is such a record and its first completion time is above 0;
        // an unknown book leaves the default.
        const auto read = BookData().GetOfficialBookReadById(book->m_iBigBookId);
        extend.IsFinish = read && read->m_iFirstCompletedTime > 0 ? 1 : 0;
    }
    return Json::Write(extend);
}

} // namespace Zandrel
