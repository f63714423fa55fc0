#pragma once

#include "game/social/comments/DataComment.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Graphic;
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class UITweenerLine;

class UICommentScrollerControl;

/// The New tab of the player's own comments: those with replies that the player has not read. It asks the service
/// at most once a minute and otherwise shows what it holds; "ignore all" marks every reply read.
class UICommentNewPanel : public Component {
public:
    static constexpr int MIN = 60;
    static constexpr int MY_COMMENT_NEW_MAX = 30;

    void ShowNewList();
    void ReqNewListFirstPageData();
    void RefreshNewList(int addComment);
    void NullIconVisible(bool visible);
    void OnIgnoreAllClick();
    void IgnoreAllNewReplyFinished();
    void OnDeleteComment(Shared<DataComment> comment);
    /// Back from the replies of `replyId`, which are read now.
    void DeleteNewComment(int replyId);

    Ref<UICommentScrollerControl> controlNew;

private:
    void OnCreated() override;

    Ref<Node> objNull;
    Ref<Button> btnIgnoreAll;
    FIELDS(UICommentNewPanel, controlNew, objNull, btnIgnoreAll)

    int lastReqNewTime = 0;
};

/// The History tab: every comment and reply of the player, newest first, ten a page.
class UICommentHistoryPanel : public Component {
public:
    static constexpr int PageCount = 10;
    /// Seconds between two asks for the first page.
    static constexpr int FirstPageRest = 61;

    void ShowHistoryList();
    void ReqHistoryListFirstPageData();
    void RefreshHistoryList(int addComment);
    void HistoryListPullUp();
    void NullIconVisible(bool visible);
    void OnDeleteComment(Shared<DataComment> comment);
    /// Back from a reply view in which these were deleted.
    void DeleteHistoryComment(const List<Shared<DataComment>>& deleted);

    Ref<UICommentScrollerControl> controlHistory;
    int GetCurrentPage() const { return m_iHistoryCurrentPage; }

private:
    void OnCreated() override;

    Ref<Node> objNull;
    Ref<Label> mulTextNull;
    FIELDS(UICommentHistoryPanel, controlHistory, objNull, mulTextNull)

    int lastReqHistoryTime = 0;
    int m_iHistoryCurrentPage = 0;
};

/// The player's own comments, from the navigation: a New tab and a History tab. A row opens its replies in the book
/// comment window, which comes back here.
class UICommentMyWindow : public UIWindow {
public:
    static constexpr int NEW_OPTION_INDEX = 1;
    static constexpr int HISTORY_OPTION_INDEX = 2;

    void ShowWindow();
    void OnChangeTop(int index);
    void OnChangeToNew();
    void OnChangeToHistory();
    /// From the book comment window, when the player leaves a reply view opened here.
    void ReturnFormReply(int replyId, const List<Shared<DataComment>>& deleted);
    void OnNewOptionClick();
    void OnHistoryOptionClick();
    void OnBackBtnClick();
    void HandleEscape() override;

    /// `NEW_OPTION_INDEX` or `HISTORY_OPTION_INDEX`.
    int GetCurOption() const { return m_iCurOption; }
    Ref<UICommentNewPanel> NewPanel() const { return uICommentNewPanel; }
    Ref<UICommentHistoryPanel> HistoryPanel() const { return uICommentHistoryPanel; }

private:
    void OnCreated() override;

    Ref<Label> txtNew, txtHistory;
    Ref<Node> imgNewToggle, imgHistoryToggle;
    /// The tabs' grounds: the chosen one is lit.
    Ref<Graphic> imgNewBg, imgHistoryBg;
    Ref<Button> btnNew, btnHistory, btnBack;
    Ref<UICommentNewPanel> uICommentNewPanel;
    Ref<UICommentHistoryPanel> uICommentHistoryPanel;
    Ref<UITweenerLine> uITweenerLine;
    FIELDS(UICommentMyWindow, txtNew, txtHistory, imgNewToggle, imgHistoryToggle, imgNewBg, imgHistoryBg, btnNew,
           btnHistory, btnBack, uICommentNewPanel, uICommentHistoryPanel, uITweenerLine)

    int m_iCurOption = 0;
};

} // namespace Zandrel
