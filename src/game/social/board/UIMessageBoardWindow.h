#pragma once

#include <set>

#include "game/net/records/social/BoardRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Button;
class ScrollView;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class UIMessageBoardComment;
class UIMessageBoardLoad;
class UIMessageBoardReplyPanel;

/// A profile's message board: its comments in three orders, ten a page, each with its first replies, and the bar to
/// write a new one. Another's board takes writing once the board opens at the player's level.
class UIMessageBoardWindow : public UIPopupWindow {
public:
    enum class OrderType { Like = 1, New = 2, Old = 3 };
    static constexpr int PageCount = 10;
    /// How far past its end the list is pulled before the spinner shows, and before a release loads the next page.
    static constexpr float PullShows = 100, PullLoads = 150;
    static constexpr float TopOffset = -200;

    /// Whether the player may write, answer and report on this board.
    static bool MayWrite(int boardUserId);
    /// The board's limit on what is typed.
    static int TextLimit();
    /// Moves the profile's count of messages by `delta` when the board is the player's own; another's board counts
    /// on its owner's profile, not on the player's.
    static void CountOnProfile(int boardUserId, int delta);

    void ShowWindow(int boardUserId, Action<> hideCallback = {});
    void OnClickOrder(int order);
    void SelectOrder(OrderType order);
    void RefreshBtnTxtColor();
    void InitComment();
    void AddComment(const BoardGetListReqDef& req, const BoardGetListResDef& res);
    void DestoryComment();
    void OnScrollChange(Vec2 position);
    void OnClickInput();
    bool InputCallback(const std::string& text);
    void SendRes(const BoardSendReqDef& req, const BoardSendResDef& res);
    /// After the service deleted a comment: `decrement` is the comment and its replies.
    void DeleteComment(const Ref<UIMessageBoardComment>& row, const Ref<UIMessageBoardReplyPanel>& panel,
                       int decrement);
    void OnClickClose() override;
    void Hide() override;
    void HandleEscape() override;

    int BoardUserId() const { return m_boardUserId; }
    OrderType SelectedOrder() const { return m_selectOrder; }
    Ref<ScrollView> Scroll() const { return scroll; }
    Ref<Node> ContentNode() const { return transContent; }
    /// A reply panel at that place of the list.
    Ref<UIMessageBoardReplyPanel> MakeReplyPanel(int siblingIndex);
    /// How far the end of the list is pulled above the bottom of the view.
    float Overshoot() const;

private:
    void OnCreated() override;
    void OnEndDrag(const PointerEvent& event);
    void SendPage(int page);
    Ref<UIMessageBoardComment> MakeRow(const Shared<BoardComment>& comment);

    Ref<Node> panelBottom1, panelBottom2, transContent, prefUIMessageBoardComment, prefUIMessageBoardLoad;
    Ref<Node> prefUIMessageBoardReplyPanel;
    Ref<Node> imgLike, imgNew, imgOld;
    Ref<Label> Placeholder2, txtLike, txtNew, txtOld;
    Ref<Button> btnOrderLike, btnOrderNew, btnOrderOld, btnInput;
    Ref<ScrollView> scroll;
    FIELDS(UIMessageBoardWindow, panelBottom1, panelBottom2, transContent, prefUIMessageBoardComment,
           prefUIMessageBoardLoad, imgLike, imgNew, imgOld, Placeholder2, txtLike, txtNew, txtOld, btnOrderLike,
           btnOrderNew, btnOrderOld, btnInput, scroll, prefUIMessageBoardReplyPanel)

    Ref<UIMessageBoardLoad> uiMessageBoardLoad;
    int m_boardUserId = 0;
    OrderType m_selectOrder = OrderType::Like;
    std::optional<BoardGetListReqDef> m_req;
    std::optional<BoardGetListResDef> m_res;
    std::set<int> m_commentIdSet;
    std::string m_cacheInputText;
    Action<> m_hideCallback;
};

} // namespace Zandrel
