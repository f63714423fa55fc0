/*
 * Fills comment entries from the three kinds of service record and keeps the loaded replies and
 * the vote of an entry consistent. Each parser copies the common fields through ParseShared and
 * then adds its own; fields its record lacks keep their values, so callers set them.
 */
#include "game/social/comments/DataComment.h"

namespace Zandrel {
namespace {

constexpr const char* ClosingContent = "last comment";

// A template, because the record types are read by equal field names; a record lacking one of them
// does not compile.
template <class Record>
void ParseShared(DataComment& comment, const Record& res) {
    comment.m_iId = res.id;
    comment.m_iUserId = res.userId;
    comment.m_sNickName = res.nickName;
    comment.m_sContent = res.content;
    comment.m_iCreateDate = res.createDate;
    comment.m_iLikeCount = res.likeCount;
    comment.m_iDislikeCount = res.disLikeCount;
    comment.m_sFaceImg = res.faceImg;
    comment.m_iLanguageId = static_cast<ELanguageType>(res.languageId);
    comment.m_iLike = res.like;
    // An entry filled from a record is a real comment, never the closing one.
    comment.isLastTip = false;
}

} // namespace

void DataComment::ParseInfoRes(const CommentInfoRes& res) {
    ParseShared(*this, res);
    m_iReplyCount = res.replyCount;
    m_iIsVip = res.isVip;
    m_iHeadFrameId = res.picFrame;
    ParseExtend(res.extendParams);
}

void DataComment::ParseReplyInfoRes(const ReplyCommentInfoRes& res) {
    ParseShared(*this, res);
    m_iIsVip = res.isVip;
    m_iHeadFrameId = res.picFrame;
    m_iSubReplyId = res.subReplyId;
    m_iReplyUserId = res.replyUserId;
    m_sReplyNickName = res.replyNickName;
    ParseExtend(res.extendParams);
}

void DataComment::ParseMyCommentInfoRes(const MyCommentInfoRes& res) {
    ParseShared(*this, res);
    m_iReplyUserId = res.replyUserId;
    m_sReplyNickName = res.replyNickName;
    m_iReplyId = res.replyId;
    m_moduleType = static_cast<ECommentModuleType>(res.commentType);
    m_iNewReplyCount = res.newReplyCount;
    m_sGlobalName = res.BookResource;
    // One field holds either target, so the module type must be set before this line chooses
    // between them.
    m_iAscriptionId = m_moduleType == ECommentModuleType::BookComment ? res.bookId : res.newsId;
    ParseExtend(res.extendParams);
}

// Leaves isLastTip, the replies and the extend data as they are, so it suits only a freshly made
// entry.
void DataComment::Reset() {
    m_iId = 0;
    m_iUserId = 0;
    m_iLikeCount = 0;
    m_iDislikeCount = 0;
    m_iReplyCount = 0;
    m_iLike = 0;
    m_iIsVip = 0;
    m_iHeadFrameId = 0;
    m_iCreateDate = 0;
    m_sNickName.clear();
    m_sFaceImg.clear();
    m_iLanguageId = ELanguageType::EN;
    m_sContent = ClosingContent;
}

Shared<DataComment> DataComment::GetReplyCommentById(int commentId) const {
    return m_listReply.Find([&](const Shared<DataComment>& reply) { return reply->m_iId == commentId; });
}

void DataComment::AddReplyData(const Shared<DataComment>& comment) {
    m_listReply.Insert(0, comment);
    // The count covers replies not loaded yet, so it is kept apart from the list's size: 12 with
    // 10 loaded becomes 13 with 11.
    ++m_iReplyCount;
}

void DataComment::RemoveReply(const Shared<DataComment>& comment) {
    // A reply that is not in the list changes nothing, so removing it twice lowers the count once.
    if (!m_listReply.Remove(comment)) return;
    if (m_iReplyCount > 0) --m_iReplyCount;
}

DataComment::Vote DataComment::GetVote() const {
    return {.like = m_iLike, .likeCount = m_iLikeCount, .dislikeCount = m_iDislikeCount};
}

// All three values go back together; restoring the vote alone would leave the counts one off.
void DataComment::SetVote(const Vote& vote) {
    m_iLike = vote.like;
    m_iLikeCount = vote.likeCount;
    m_iDislikeCount = vote.dislikeCount;
}

// Anything but a JSON object leaves what the entry had.
void DataComment::ParseExtend(const std::string& extendParams) {
    if (!extendParams.starts_with('{')) return;
    try {
        // A failed read throws before the assignment, so the earlier value stays and the rest of
        // the comment is still usable.
        m_ExtentParam = Json::Read<DataCommentExtendParams>(extendParams);
    } catch (const JsonError& error) {
        Log::Warning("A comment's extend text does not read: {}", error.what());
    }
}

} // namespace Zandrel
