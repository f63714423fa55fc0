#pragma once

#include "game/social/comments/DataComment.h"

namespace Engine {
class Icon;
class Texture;
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;

/// The base of every comment row: it is given its entry with the list's callbacks, and in the measuring pass it only
/// lays itself out and tells its height. Names and texts are shown as typed, never as markup or a key.
class UICommentItem : public Component {
public:
    void SetData(CommentScrollerData& data, Action<Shared<DataComment>> deleteCall, Action<int> likeCall,
                 bool isCalculateLayout);
    /// The height the row needs at its present width.
    virtual float MeasuredHeight() const;
    /// Draws the counts and the vote again.
    virtual void RefreshShow();

    /// How long the taps on the vote buttons must rest before the vote goes to the service.
    static constexpr float VoteRest = 1.f;
    /// Like (1) or dislike (-1), or takes that back when it is the comment's vote already.
    void Vote(int vote);
    /// The list draws the row again: a vote whose taps have not rested goes to the service now.
    void RefreshCellView();
    /// A delete that the service accepted (result 0) lowers the book's comment count and tells the list.
    static void DeleteReqFinish(int result, const Shared<DataComment>& comment,
                                const Action<Shared<DataComment>>& deleteCall);

protected:
    virtual void Fill() = 0;
    /// Asks the player to confirm, then deletes the comment on the service and tells the list.
    void ConfirmDelete();

    Shared<DataComment> m_comment;
    bool m_bUnfolded = false;
    /// In the measuring pass nothing is downloaded.
    bool m_bMeasuring = false;
    Action<Shared<DataComment>> m_deleteCall;
    Action<int> m_likeCall;

private:
    /// Sends the vote that the taps left, unless they came back to the vote before them.
    static void ConfirmLike(const Shared<DataComment>& comment, Action<int> likeCall);
    static void LikeReqFinish(int result, const Action<int>& likeCall);
};

/// A comment or a reply of the book comment window: head, name, date, text, votes, replies and, for the player's
/// own, delete. The closing entry shows the end of the list. A vote shows at once and goes to the service once the
/// taps have rested a second.
class UICommentItemBook : public UICommentItem {
public:
    void RefreshShow() override;
    /// None for a comment that the service hides.
    float MeasuredHeight() const override;
    void onClickLikeBtn();
    void OnClickDislikeBtn();
    void OnClickReplyBtn();
    void OnClickDeleteBtn();
    /// Opens the report window on another's comment.
    void OnClickFeedBackBtn();
    /// The empty state of a top comment that is gone.
    void SetNullState();

private:
    void OnCreated() override;
    void Fill() override;
    /// The vote shown and both counts.
    void HandleRefreshLike();
    void SetPlayerHead();
    void OnHeadDownloaded(int userId, const std::string& url, const Shared<Texture>& texture);
    static std::string HeadUrlOf(const DataComment& comment);
    /// A comment that the service will not show: it takes no room in the list.
    static bool IsHidden(const DataComment& comment);
    void RefreshReplyCount();
    void RefreshCreateDate();

    Ref<Node> groupComment, lastComment, officialHead, imgDoneReading;
    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Icon> iconHead;
    Ref<Label> labNickName, imgOfficalName, labDate, labContent, likeCount, dislikeCount, replyCount;
    Ref<Button> likeBtn, dislikeBtn, replyBtn, btnDelete, btnFeedback;
    Ref<Icon> likeImg, dislikeImg;
    FIELDS(UICommentItemBook, groupComment, lastComment, officialHead, imgDoneReading, uiHeadPanel, iconHead,
           labNickName, imgOfficalName, labDate, labContent, likeCount, dislikeCount, replyCount, likeBtn, dislikeBtn,
           replyBtn, btnDelete, btnFeedback, likeImg, dislikeImg)

    /// The address of the head picture the row shows; empty while it shows none.
    std::string curHeadImgUrl;
};

} // namespace Zandrel
