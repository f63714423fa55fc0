#pragma once

#include "engine/scene/Delay.h"
#include "game/net/records/push/TcpRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Button;
class ScrollView;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class UIChatRoomRow;
class UIMessageBoardLoad;

/// The one chat room: the newest twenty lines when it opens, older ones twenty at a time by a pull past the top, and
/// every line anybody sends, the player's own too, as the push channel brings it. Writing needs the chat's level.
class UIChatRoomWindow : public UIPopupWindow {
public:
    /// A batch of more than this many promises older pages.
    static constexpr int FullHistory = 14;
    static constexpr int64_t TimeRowGapMs = 600000;
    static constexpr float NearBottom = -200;
    static constexpr float PullShows = 100, PullLoads = 150;

    static bool IsChatUnlocked();

    void ShowWindow(const TcpChatJoinResDef& res);
    void OnMessageRes(const TcpChatMessageResDef& res);
    void OnSendRes(const TcpChatSendResDef& res, const TcpChatSendReqDef& req);
    void OnSocketDisconnect();
    /// Gives how many rows the batch added.
    int AddHistory(const List<std::string>& history);
    Ref<UIChatRoomRow> CreateMessage(const TcpChatMessageResDef& msg);
    void StartInput(const std::string& text);
    bool InputCallback(const std::string& text);
    void OnScrollChange(Vec2 position);
    void OnClickInput();
    void OnClickShare();
    void OnClickToBottom();
    void OnClickClose() override;
    void HandleEscape() override;
    void Hide() override;

    int Page() const { return m_page; }
    /// The rows of the list, the loading row among them.
    int RowCount() const;

private:
    void OnCreated() override;
    void OnEndDrag(const PointerEvent& event);
    void ToBottom();
    void KeepPlaceAbove(int added);
    void IsShowToBottomBtn();
    /// Shares the outfit's picture once the wardrobe has it on the service (result 0).
    void SendShare(int result);
    /// How far the top of the list is pulled below the top of the view.
    float PullAtTop() const;
    float DistanceFromBottom() const;
    /// A new last row of the list from its template, as the component the row is made of.
    template <class Row>
    Ref<Row> GetMsgObject(const Ref<Node>& blueprint);

    Ref<Node> transContent, prefUIChatRoomMsgL, prefUIChatRoomMsgR, prefUIChatRoomShareL, prefUIChatRoomShareR;
    Ref<Node> prefUIChatRoomTime, panelBottom1, panelBottom2, btnToBottom, prefUIMessageBoardLoadTop;
    Ref<Label> inputMsg, Placeholder2;
    Ref<Button> btnInput, btnSend, btnShare, btnToBottomButton;
    Ref<ScrollView> scroll;
    FIELDS(UIChatRoomWindow, transContent, prefUIChatRoomMsgL, prefUIChatRoomMsgR, prefUIChatRoomShareL,
           prefUIChatRoomShareR, prefUIChatRoomTime, panelBottom1, panelBottom2, btnToBottom, prefUIMessageBoardLoadTop,
           inputMsg, Placeholder2, btnInput, btnSend, btnShare, btnToBottomButton, scroll)

    Ref<UIMessageBoardLoad> uiMessageBoardLoadTop;
    int64_t m_nextChatTime = 0;
    int64_t m_nextShareTime = 0;
    int64_t m_lastReceiveMsgTime = 0;
    std::optional<std::string> m_cacheInputText;
    int m_page = 1;
    bool m_haveNextPage = false;
    bool m_haveNewMsg = false;
    DelayHandle m_toBottomCheck;
};

} // namespace Zandrel
