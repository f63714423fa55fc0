/*
 * Describes the comments on books, the replies under them, and the player's own comments with
 * their unseen replies. Requests name their target by ids such as `commentType`, `bookId` and
 * `commentId`, and lists are asked for by page and count. The list replies wrap three similar
 * entry records, which are separate types with no common base, so a member added to one does not
 * appear in the others. Giving and cancelling a like, reporting and deleting answer with the head
 * alone.
 */
#pragma once

// Comments on books.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct CommentInfoRes {
    int id = 0;
    int userId = 0;
    int isVip = 0;
    std::string nickName;
    std::string content;
    int createDate = 0;
    int likeCount = 0;
    int disLikeCount = 0;
    int replyCount = 0;
    std::string faceImg;
    int languageId = 0;
    int like = 0;
    int plateId = 0;
    int picFrame = 0;
    // JSON text inside the message, read in a second step as `DataCommentExtendParams`; a finished
    // reader's comment holds {"IsFinish":1}.
    std::string extendParams;
    FIELDS(CommentInfoRes, id, userId, isVip, nickName, content, createDate, likeCount, disLikeCount, replyCount,
           faceImg, languageId, like, plateId, picFrame, extendParams)
};

// Repeats the members of `CommentInfoRes` and adds whom the reply answers: `subReplyId`,
// `replyUserId` and `replyNickName`.
struct ReplyCommentInfoRes {
    int id = 0;
    int userId = 0;
    int isVip = 0;
    std::string nickName;
    std::string content;
    int createDate = 0;
    int likeCount = 0;
    int disLikeCount = 0;
    int replyCount = 0;
    std::string faceImg;
    int languageId = 0;
    int like = 0;
    int plateId = 0;
    int subReplyId = 0;
    int replyUserId = 0;
    std::string replyNickName;
    int picFrame = 0;
    std::string extendParams;
    FIELDS(ReplyCommentInfoRes, id, userId, isVip, nickName, content, createDate, likeCount, disLikeCount, replyCount,
           faceImg, languageId, like, plateId, subReplyId, replyUserId, replyNickName, picFrame, extendParams)
};

// Has the same members as `CommentGiveLikeReqDef`, so the two differ only by the message that
// carries them.
struct CommentCancelLikeReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    int commentId = 0;
    int oppType = 0;
    FIELDS(CommentCancelLikeReqDef, commentType, bookId, commentId, oppType)
};

struct CommentDeleteReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    int commentId = 0;
    FIELDS(CommentDeleteReqDef, commentType, bookId, commentId)
};

struct CommentGetListReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    int languageRange = 0;
    int orderType = 0;
    int page = 0;
    int count = 0;
    FIELDS(CommentGetListReqDef, commentType, bookId, languageRange, orderType, page, count)
};

struct CommentGetMineReqDef : ReqHeadDef {
    int type = 0;
    int page = 0;
    int count = 0;
    int languageRange = 0;
    FIELDS(CommentGetMineReqDef, type, page, count, languageRange)
};

struct CommentGetReplyListReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    int commentId = 0;
    int languageRange = 0;
    int page = 0;
    int count = 0;
    FIELDS(CommentGetReplyListReqDef, commentType, bookId, commentId, languageRange, page, count)
};

struct CommentGiveLikeReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    int commentId = 0;
    int oppType = 0;
    FIELDS(CommentGiveLikeReqDef, commentType, bookId, commentId, oppType)
};

// Carries no id, so it cannot be narrowed to one book or comment.
struct CommentIgnoreAllReplyReqDef : ReqHeadDef {};

// Asks by count with no page and no `commentType`, unlike `CommentGetReplyListReqDef`; the page
// comes back in `CommentLookReplyResDef`.
struct CommentLookReplyReqDef : ReqHeadDef {
    int bookId = 0;
    int commentId = 0;
    int count = 0;
    FIELDS(CommentLookReplyReqDef, bookId, commentId, count)
};

struct CommentReportReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    int commentId = 0;
    int issueType = 0;
    std::string reportNote;
    List<std::string> detailImage;
    FIELDS(CommentReportReqDef, commentType, bookId, commentId, issueType, reportNote, detailImage)
};

struct CommentSendReqDef : ReqHeadDef {
    int commentType = 0;
    int bookId = 0;
    // For a comment that answers nothing it stays 0, the value by which `MyCommentInfoRes` marks a
    // top comment.
    int replyId = 0;
    int subReplyId = 0;
    std::string content;
    // Text, so the caller has to write `DataCommentExtendParams` as JSON before filling it.
    std::string extendParams;
    FIELDS(CommentSendReqDef, commentType, bookId, replyId, subReplyId, content, extendParams)
};

/// One of the player's own comments or replies.
struct MyCommentInfoRes {
    int id = 0;
    int userId = 0;
    std::string nickName;
    std::string content;
    int createDate = 0;
    int likeCount = 0;
    int disLikeCount = 0;
    int replyCount = 0;
    std::string faceImg;
    int languageId = 0;
    int like = 0;
    int replyId = 0;       ///< 0 for a top comment
    // Counted apart from `replyCount`: 10 replies with 3 unseen give 10 there and 3 here.
    int newReplyCount = 0; ///< replies that the player has not seen
    int replyUserId = 0;
    std::string replyNickName;
    std::string extendParams;
    int commentType = 0;
    // Needed in each entry because the player's own list is requested without a book.
    int bookId = 0;
    int newsId = 0;
    std::string BookResource;
    FIELDS(MyCommentInfoRes, id, userId, nickName, content, createDate, likeCount, disLikeCount, replyCount, faceImg,
           languageId, like, replyId, newReplyCount, replyUserId, replyNickName, extendParams, commentType, bookId,
           newsId, BookResource)
};

/// Travels as JSON text in `extendParams`.
struct DataCommentExtendParams {
    // The capital is part of the JSON key, and older or empty text that lacks it leaves 0, not
    // finished.
    int IsFinish = 0; ///< 1 when the writer had finished the book once
    FIELDS(DataCommentExtendParams, IsFinish)
};

struct CommentGetListResDef : ResHeadDef {
    List<CommentInfoRes> commentList;
    FIELDS(CommentGetListResDef, commentList)
};

struct CommentGetReplyListResDef : ResHeadDef {
    List<ReplyCommentInfoRes> replyList;
    FIELDS(CommentGetReplyListResDef, replyList)
};

struct CommentSendResDef : ResHeadDef {
    // The new comment's id is all that returns, but later like, delete and reply-list requests
    // need it.
    int commentId = 0;
    FIELDS(CommentSendResDef, commentId)
};

struct CommentGiveLikeResDef : ResHeadDef {};
struct CommentCancelLikeResDef : ResHeadDef {};
struct CommentReportResDef : ResHeadDef {};
struct CommentDeleteResDef : ResHeadDef {};

struct CommentGetMineResDef : ResHeadDef {
    List<MyCommentInfoRes> commentList;
    FIELDS(CommentGetMineResDef, commentList)
};

struct CommentIgnoreAllReplyResDef : ResHeadDef {};

struct CommentLookReplyResDef : ResHeadDef {
    // Held by value, so a reply without a main comment leaves a default one with id 0 and not a
    // null pointer.
    CommentInfoRes mainComment;
    List<ReplyCommentInfoRes> replyList;
    // Tells which page `replyList` is, since the request could not choose it.
    int page = 0;
    FIELDS(CommentLookReplyResDef, mainComment, replyList, page)
};

} // namespace Zandrel
