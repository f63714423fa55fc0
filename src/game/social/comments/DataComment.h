#pragma once

#include "engine/scene/Delay.h"
#include "game/net/records/social/CommentRecords.h"
#include "game/playerdata/ELanguageType.h"
#include "game/social/comments/CommentEnums.h"

namespace Zandrel {

/// One comment or reply as every comment window shows it. The data centre, the rows and the recycled cells share one
/// object; a top comment holds the replies loaded so far, and each reply names its top comment in `m_iReplyId`. An
/// answer to a reply is a reply of the same top comment with `m_iSubReplyId` above 0.
class DataComment {
public:
    /// What a vote looked like, to put back when the service refuses a change.
    struct Vote {
        int like = 0;
        int likeCount = 0;
        int dislikeCount = 0;
    };
    static constexpr int NoTapYet = -10;

    void ParseInfoRes(const CommentInfoRes& res);
    void ParseReplyInfoRes(const ReplyCommentInfoRes& res);
    void ParseMyCommentInfoRes(const MyCommentInfoRes& res);
    /// Gives a new entry the closing entry's content.
    void Reset();

    Shared<DataComment> GetReplyCommentById(int commentId) const;
    /// At the front; the reply count grows by one.
    void AddReplyData(const Shared<DataComment>& comment);
    /// When held; the reply count shrinks by one, never below 0.
    void RemoveReply(const Shared<DataComment>& comment);

    Vote GetVote() const;
    void SetVote(const Vote& vote);
    /// A JSON object becomes `m_ExtentParam`; any other text leaves it as it is.
    void ParseExtend(const std::string& extendParams);
    /// A top comment by an account of the service's staff.
    bool IsOfficial() const { return m_iUserId == 0 && !isLastTip; }

    int m_iId = 0; ///< 0 for the closing entry
    int m_iUserId = 0;
    std::string m_sNickName;
    std::string m_sContent;
    int m_iCreateDate = 0; ///< Unix seconds
    int m_iLikeCount = 0;
    int m_iDislikeCount = 0;
    int m_iReplyCount = 0;
    std::string m_sFaceImg;
    ELanguageType m_iLanguageId = ELanguageType::EN;
    int m_iLike = 0; ///< the player's own vote: 1, -1 or 0
    int m_iIsVip = 0;
    int m_iReplyId = 0;    ///< for a reply, its top comment
    int m_iSubReplyId = 0; ///< above 0 when the reply answers another reply
    int m_iReplyUserId = 0;
    std::string m_sReplyNickName; ///< of the answered author
    int m_iNewReplyCount = 0;
    std::string m_sGlobalName; ///< the book's resource name, in the player's own lists
    int m_iHeadFrameId = 0;
    int m_iAscriptionId = 0; ///< the book, or a news id for a news comment
    std::optional<DataCommentExtendParams> m_ExtentParam;
    ECommentModuleType m_moduleType{};
    ECommentType m_commentType{};
    bool isLastTip = false;
    int m_iBeforeLike = NoTapYet;
    List<Shared<DataComment>> m_listReply;
    /// The vote as the service last heard it, from the first tap of a series until its request goes.
    std::optional<Vote> m_voteBeforeSeries;
    DelayHandle m_voteSend;
};

/// One entry of a comment list view, with the row height measured for it.
struct CommentScrollerData {
    Shared<DataComment> m_commentInfo;
    float m_fCellSize = 0;
    bool m_bUnfolded = false; ///< a long text shown whole, in the player's own comments
};

} // namespace Zandrel
