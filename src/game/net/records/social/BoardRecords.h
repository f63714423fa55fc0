/*
 * Describes the comments on a player's profile, the replies under them, and the requests to list,
 * send, like, report and delete them. The requests carry `fromUserId`, and those that act on one
 * entry add its id. Lists are asked for by page and count. Several replies are the head alone, so
 * the screen has to apply the change to its own copy of the entry.
 */
#pragma once

// The message board of a profile.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct BoardReply {
    int id = 0;
    int userId = 0;
    std::string nickName;
    int exp = 0;
    int headFrame = 0;
    int headIcon = 0;
    int title = 0;
    std::string medal;
    int time = 0;
    std::string content;
    FIELDS(BoardReply, id, userId, nickName, exp, headFrame, headIcon, title, medal, time, content)
};

struct BoardComment {
    int id = 0;
    int userId = 0;
    std::string nickName;
    int exp = 0;
    int headFrame = 0;
    int headIcon = 0;
    int title = 0;
    std::string medal;
    int time = 0;
    std::string content;
    int likeCount = 0;
    // Kept apart from the size of `reply`, since replies are also fetched by page with
    // `BoardGetReplyListReqDef`; do not take one number for the other.
    int replyCount = 0;
    int like = 0;
    List<BoardReply> reply;
    FIELDS(BoardComment, id, userId, nickName, exp, headFrame, headIcon, title, medal, time, content, likeCount,
           replyCount, like, reply)
};

struct BoardCancelLikeReqDef : ReqHeadDef {
    int fromUserId = 0;
    int commentId = 0;
    FIELDS(BoardCancelLikeReqDef, fromUserId, commentId)
};

// Brings no new `likeCount`, so a caller that shows one must adjust it or fetch the list again.
struct BoardCancelLikeResDef : ResHeadDef {};

struct BoardDeleteReqDef : ReqHeadDef {
    int fromUserId = 0;
    int commentId = 0;
    FIELDS(BoardDeleteReqDef, fromUserId, commentId)
};

struct BoardDeleteResDef : ResHeadDef {};

struct BoardGetListReqDef : ReqHeadDef {
    int fromUserId = 0;
    int orderType = 0;
    int page = 0;
    int count = 0;
    FIELDS(BoardGetListReqDef, fromUserId, orderType, page, count)
};

struct BoardGetListResDef : ResHeadDef {
    List<BoardComment> commentList;
    FIELDS(BoardGetListResDef, commentList)
};

struct BoardGetReplyListReqDef : ReqHeadDef {
    int fromUserId = 0;
    int commentId = 0;
    int page = 0;
    int count = 0;
    FIELDS(BoardGetReplyListReqDef, fromUserId, commentId, page, count)
};

struct BoardGetReplyListResDef : ResHeadDef {
    List<BoardReply> replyList;
    FIELDS(BoardGetReplyListResDef, replyList)
};

struct BoardGiveLikeReqDef : ReqHeadDef {
    int fromUserId = 0;
    int commentId = 0;
    FIELDS(BoardGiveLikeReqDef, fromUserId, commentId)
};

struct BoardGiveLikeResDef : ResHeadDef {};

struct BoardReportReqDef : ReqHeadDef {
    int fromUserId = 0;
    int commentId = 0;
    FIELDS(BoardReportReqDef, fromUserId, commentId)
};

struct BoardReportResDef : ResHeadDef {};

struct BoardSendReqDef : ReqHeadDef {
    int fromUserId = 0;
    // Both ids start at 0 and are sent even when not set, so a new message that answers nothing
    // goes out with 0 in each.
    int replyId = 0;
    int subReplyId = 0;
    std::string content;
    FIELDS(BoardSendReqDef, fromUserId, replyId, subReplyId, content)
};

struct BoardSendResDef : ResHeadDef {
    // Only the id comes back. The text, the time and the writer's name and icons for showing the
    // new entry must come from the sender's side or from a fresh list.
    int commentId = 0;
    FIELDS(BoardSendResDef, commentId)
};

} // namespace Zandrel
