/*
 * Declares the row for one reply and the panel that holds a comment's replies. The panel clones
 * its rows from a prefab, and each row points back to the panel, which it needs for a deletion,
 * and to the comment row, which it needs for an answer. Between pages the panel remembers its
 * rows, their ids and the last successful request.
 */
#pragma once

#include <set>

#include "engine/scene/Delay.h"
#include "game/social/board/UIMessageBoardComment.h"

namespace Zandrel {

class UIMessageBoardReplyPanel;

/// One reply under a board comment.
class UIMessageBoardReply : public UIMessageBoardEntry {
public:
    void InitShow(Ref<UIMessageBoardReplyPanel> panel, Ref<UIMessageBoardComment> commentRow, BoardReply reply,
                  int index);
    int GetMsgId() const { return m_boardReply.id; }
    void SetLineShow(bool show);
    void OnClickReply();
    void OnClickMenu();

protected:
    bool InputCallback(const std::string& text) override;

private:
    void OnCreated() override;

    Ref<Node> objImgLine;
    FIELDS(UIMessageBoardReply, objImgLine)

    Ref<UIMessageBoardReplyPanel> m_uiMessageBoardReplyPanel;
    Ref<UIMessageBoardComment> m_uiMessageBoardComment;
    BoardReply m_boardReply;
};

/// The replies that follow a comment row: those that came with it, five more at each "more", and a collapse back to
/// the first two.
class UIMessageBoardReplyPanel : public Component {
public:
    static constexpr float MIN_TIME = 1.f;
    static constexpr int PageCount = 5;
    static constexpr int KeptOnCollapse = 2;

    void InitShow(Ref<UIMessageBoardWindow> window, Ref<UIMessageBoardComment> commentRow,
                  const List<BoardReply>& replies);
    void SendRes(const BoardReply& reply);
    void OnClickMore();
    void GetMore();
    void AddReply(const BoardGetReplyListReqDef& req, const BoardGetReplyListResDef& res);
    void OnClickCollapse();
    void DeleteReply(const Ref<UIMessageBoardReply>& row);
    void RefreshPanelHeight();
    void RefreshCollapseShowState();
    void RefreshBtnPanelShowState();

    int RowCount() const { return m_replyList.Count(); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void AddRow(const BoardReply& reply);
    void TimeControler(Action<> continuation);
    void ToCallback();

    Ref<Node> transBg, prefUIMessageBoardReply, objPanelBtn, objLoading, imgLoading;
    Ref<Button> objBtnMore, objBtnCollapse;
    FIELDS(UIMessageBoardReplyPanel, transBg, prefUIMessageBoardReply, objPanelBtn, objLoading, imgLoading, objBtnMore,
           objBtnCollapse)

    Ref<UIMessageBoardWindow> m_window;
    Ref<UIMessageBoardComment> m_commentRow;
    List<Ref<UIMessageBoardReply>> m_replyList;
    // Ids of the rows in m_replyList, changed together with it, so that a reply that comes again
    // makes no second row.
    std::set<int> m_replyIdSet;
    // The last page that came back with success; empty before the first one and after a collapse,
    // when GetMore asks for page 1.
    std::optional<BoardGetReplyListReqDef> m_replyReq;
    // Counted up by OnFrame while the spinner is active and set to zero by GetMore; TimeControler
    // compares it with MIN_TIME.
    float m_loadingTime = 0;
    Action<> m_continuation;
    DelayHandle m_wait;
};

} // namespace Zandrel
