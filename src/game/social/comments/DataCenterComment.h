#pragma once

#include "game/social/comments/DataComment.h"

namespace Zandrel {

/// The comments of the book whose comments are open (a hot list and a new list), the player's own lists, and every
/// known comment by id. It sends the comment requests for the windows and merges each successful reply into its
/// lists before it calls the window back. `DataCenter` makes an empty one at every login.
///
/// One callback slot a request kind: a later request replaces the earlier callback. The comment, reply and own
/// lists share one slot, and a locked send that does not go out leaves the slot to the request in flight.
class DataCenterComment {
public:
    using Comment = Shared<DataComment>;

    Comment GetCommentById(int id) const;
    Comment GetHotCommentById(int commentId) const;
    Comment GetNewCommentById(int commentId) const;
    Comment GetMyNewCommentById(int commentId) const;
    Comment GetMyHistoryCommentById(int commentId) const;
    /// The known entry, unchanged, or a new one filled from the record and added to the table.
    Comment GetCommentOrCreateCommentByRes(const CommentInfoRes& infoRes);

    /// Empties the table and both book lists; the own lists, the hot-complete flag and the callbacks stay.
    void ClearAll();
    /// Places a top comment written here. `isAdd` when the new tab is on screen.
    void AddComment(ECommentModuleType moduleType, const Comment& newComment, bool isAdd);
    void AddCommentToBookComments(const Comment& newComment, bool isAdd);
    /// Whether the hot list holds an entry without likes and replies; the closing entry counts.
    bool IsExistZeroComment() const;
    /// Likes and replies together, most first; ties newest first.
    void HotBookCommentsSort();
    void RemoveComment(const Comment& deleteComment);
    /// Takes a reply from its top comment, when that is known.
    void HandleReplyDelete(const Comment& deleteComment);
    void RemoveMyComment(const Comment& deleteComment);

    void SendCommentGetListReq(ECommentModuleType moduleType, int bookId, ECommentOrderType orderType, int page,
                               Action<int> call);
    void SendCommentGetReplyList(ECommentModuleType moduleType, int bookId, int commentId, int page, Action<int> call);
    /// The vote is shown at once. Should the service refuse it, or the player give up waiting, the comment takes
    /// back `before` and the callback hears 1.
    void SendCommentGiveLikeReq(const Comment& comment, ECommentModuleType moduleType, ECommentLikeType oppType,
                                Action<int> call, DataComment::Vote before);
    /// `oppType` is the vote withdrawn.
    void SendCommentCancelLikeReq(const Comment& comment, ECommentModuleType moduleType, ECommentLikeType oppType,
                                  Action<int> call, DataComment::Vote before);
    void SendCommentWriteReq(ECommentModuleType moduleType, int ascriptionId, const std::string& content, int replyId,
                             int subReplyId, Action<Comment, int> call);
    /// The request carries 10 entries a page whatever `count` says.
    void SendGetMineCommentListReq(ECommentMineType type, int page, int count, Action<int> call);
    void SendCommentLookReplyReq(int bookId, int commentId, int count, Action<Comment, int, int> call);
    void SendCommentDeleteReq(ECommentModuleType type, const Comment& comment, Action<int> call);

    // Merges of successful replies; each calls its slot's callback.
    void HandleCommentGetListResFinished(const CommentGetListResDef& resDef, const CommentGetListReqDef& reqDef);
    void HandleCommentGetReplyListFinished(const List<ReplyCommentInfoRes>& replyList,
                                           const CommentGetReplyListReqDef& reqDef);
    void HandleCommentWriteFinished(const CommentSendResDef& resDef, const CommentSendReqDef& reqDef);
    void HandleCommentGiveLikeFinished(int result);
    void HandleGetMineCommentListFinished(const List<MyCommentInfoRes>& myCommentList,
                                          const CommentGetMineReqDef& reqDef);
    void HandleCommentLookReplyFinished(const CommentLookReplyResDef& res, const CommentLookReplyReqDef& req);
    void HandleCommentDeleteFinished(int result, const CommentDeleteReqDef& reqDef);

    /// The `extendParams` text of a comment written now on the book.
    static std::string GetExtendMessage(int bookId);

    /// Ids of top comments of the book lists, of the player's own comments and of those written here.
    Dict<int, Comment> m_dicBookComments;
    List<Comment> m_listHotBookComments;
    List<Comment> m_listNewBookComments;
    List<Comment> m_listMyNewComments;
    List<Comment> m_listMyHistoryComments;
    int m_iLastWriteTime = 0; ///< of the last successful write, Unix seconds
    Action<int> m_CommentGetListCall;
    Action<int> m_CommentLikeCall;
    Action<Comment, int> m_CommentWriteCall;
    Action<Comment, int, int> m_CommentLookReplyCall;
    Action<int> m_CommentDeleteCall;
    bool m_bIsReachHotCommentMaxPage = false;

private:
    int BookCommentRes(const List<CommentInfoRes>& resComments, const CommentGetListReqDef& reqDef);
    static int NewsCommentRes(const List<CommentInfoRes>& comments);
    /// 1 when it appended a new closing entry, 0 when it moved the one there.
    static int PraseLastComment(List<Comment>& comments);
    /// Merges replies into a top comment's list; gives how many were new.
    static int MergeReplies(DataComment& top, const List<ReplyCommentInfoRes>& replyList, int commentId, int bookId);
    void SendVote(bool cancel, const Comment& comment, ECommentModuleType moduleType, ECommentLikeType oppType,
                  Action<int> call, DataComment::Vote before);
};

} // namespace Zandrel
