#pragma once

#include "game/social/comments/DataComment.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Graphic;
class Input;
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class UITweenerLine;

class CardCollection;
class UIBookCommentHotPanel;
class UIBookCommentNewPanel;
class UIBookIcon;
class UICommentItemBook;
class UICommentScrollerControl;

/// Where a player reads and writes the comments of one book: a list view with a hot tab (by likes and replies) and a
/// new tab (by date), and a reply view of one top comment with its replies. The input at the bottom writes a top
/// comment in the list view and a reply in the reply view. Lists load ten more when a drag past their end ends.
/// The two tabs are cards of a carousel, each with its own list: a sideways drag turns it, as the tabs do.
class UICommentBookWindow : public UIWindow {
public:
    /// `commentId` above 0 opens the reply view of that comment (from the player's own comments). `e` hears the
    /// book's comment count when the window hides.
    void ShowWindow(int bookId, ECommentFromType fromType, int commentId, Action<int> e);
    void OpenReplyCommentsUI(int commentId);
    /// Answers a row of the reply view: a reply, or the top comment itself, which answers none.
    void InputFocus(const std::string& replyNickName, int replyId);
    bool GetIsReply() const;
    void RefreshTop(int index);

    void OnHotOptionClick();
    void OnNewOptionClick();
    void InputChange(const std::string& text);
    void OnSendBtnClick();
    void OnBackBtnClick();
    void Hide() override;
    void HandleEscape() override;

    int GetCurOptionIndex() const { return m_iCurOptionIndex; }
    int GetSubReplyId() const { return m_iSubReplyId; }

private:
    void OnCreated() override;
    void ShowBookCommentsUI();
    void SelectHotOption();
    void SelectNewOption();
    /// The carousel has come to rest on another card, by a drag or by a tab.
    void OnTopChange(int index);
    void ShowHotCommentList();
    void ShowNewCommentList();
    void ReqHotCommentsFirstPageData();
    void ReqNewCommentsFirstPageData();
    void HotListPullUp();
    void NewListPullUp();
    void RefreshHotCommentsList(int addComment);
    void RefreshNewCommentsList(int addComment);
    static bool IsCommentsEmpty(const List<Shared<DataComment>>& comments);
    static const List<Shared<DataComment>>& ShownRows(const List<Shared<DataComment>>& comments);
    void ShowReplyCommentsUI();
    void GetMainLayerDataFinished(Shared<DataComment> mainLayer, int page, int addComment);
    void RefreshMainLayerShow();
    void ReqReplyCommentsFirstPageData();
    void ReplyListPullUp();
    void RefreshReplyCommentsList(int addComment);
    void OnCommentDelete(Shared<DataComment> deleteComment);
    void OnReplyCommentDelete(Shared<DataComment> comment);
    void OnMainLayerDelete(Shared<DataComment> comment);
    void OnLikeChange(int state);
    void OnWriteComment(Shared<DataComment> newComment, int resultCode);
    void ReplyReturnBookComment();
    /// Closes the reply view opened from the player's own comments and tells that window what changed.
    void ReturnToMyComments();
    void ResetInputField();
    void RefreshCover();
    void NullIconVisible(bool visible, bool isReply);
    Ref<UICommentScrollerControl> CurrentControl() const;
    Ref<UICommentScrollerControl> HotControl() const;
    Ref<UICommentScrollerControl> NewControl() const;
    const List<Shared<DataComment>>& CurrentList() const;
    bool IsBookUpdating() const;

    Ref<Node> panelBook, panelReply, objNull, topGo, closeGo, option;
    Ref<Label> txtHotComment, txtNewComment, labCharacters, labTitle;
    Ref<Node> imgHotToggle, imgNewToggle;
    /// The tabs' grounds: the chosen one is lit.
    Ref<Graphic> imgHotBg, imgNewBg;
    Ref<Button> btnHot, btnNew, btnBack, btnSend, btnClose;
    Ref<CardCollection> cardCollection;
    Ref<UIBookCommentHotPanel> uIBookCommentHotPanel;
    Ref<UIBookCommentNewPanel> uIBookCommentNewPanel;
    Ref<UICommentScrollerControl> controlReply;
    Ref<UICommentItemBook> m_mainLayerItem;
    Ref<UIBookIcon> rImgCover;
    Ref<Input> InputComment;
    Ref<UITweenerLine> uITweenerLine;
    FIELDS(UICommentBookWindow, panelBook, panelReply, objNull, topGo, closeGo, option, txtHotComment, txtNewComment,
           labCharacters, labTitle, imgHotToggle, imgNewToggle, imgHotBg, imgNewBg, btnHot, btnNew, btnBack, btnSend,
           btnClose, cardCollection, uIBookCommentHotPanel, uIBookCommentNewPanel, controlReply, m_mainLayerItem,
           rImgCover, InputComment, uITweenerLine)

    Shared<DataComment> m_mainLayerComment;
    CommentScrollerData m_mainLayerData;
    ECommentFromType m_fromType = ECommentFromType::BookDetails;
    int m_iCurOptionIndex = -1;
    int m_iCurBookId = 0;
    int m_iCurCommentId = 0;
    int m_iMainCommentId = 0;
    int m_iSubReplyId = 0;
    int m_iHotCurrentPage = 1;
    int m_iNewCurrentPage = 1;
    int m_iReplyCurrentPage = 1;
    List<Shared<DataComment>> m_listDeleteComments;
    bool m_bIsDeleteMainLayer = false;
    bool m_bIsWaitLikeReq = false;
    bool m_bIsNewReply = false;
    Action<> m_likeReqEndCall;
    Action<int> m_CommentCount;
};

} // namespace Zandrel
