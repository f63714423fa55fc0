#include "game/social/chat/UIChatRoomWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/push/SocketClient.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/social/board/UIMessageBoardLoad.h"
#include "game/social/chat/UIChatRoomRows.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/widgets/input/UIInputWindow.h"
#include "game/widgets/notices/UILittleAlertWindow.h"
#include "game/widgets/scrolling/ScrollExtension.h"

namespace Zandrel {

REGISTER_COMPONENT(UIChatRoomWindow)

namespace {

constexpr int DefaultTextLimit = 500;
constexpr uint8_t TextLine = 1, SharedLine = 2;
constexpr float ToBottomCheck = 0.1f;
/// How the analytics tell a look shared in the room from one shared elsewhere.
constexpr const char* ChatShareSource = "wardrobe_chatroom";

void Toast(const std::string& text) {
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(text);
}

} // namespace

bool UIChatRoomWindow::IsChatUnlocked() {
    return Config::Get()->player_level_unlock->IsNormalFuncUnlock(NormalFunctionId::Chat);
}

void UIChatRoomWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnInput->onClick.Add(this, &UIChatRoomWindow::OnClickInput);
    btnSend->onClick.Add(this, &UIChatRoomWindow::OnClickInput);
    btnShare->onClick.Add(this, &UIChatRoomWindow::OnClickShare);
    btnToBottomButton->onClick.Add(this, &UIChatRoomWindow::OnClickToBottom);
    scroll->onValueChanged.Add(this, &UIChatRoomWindow::OnScrollChange);
    scroll->onEndDrag.Add(this, &UIChatRoomWindow::OnEndDrag);
}

void UIChatRoomWindow::ShowWindow(const TcpChatJoinResDef& res) {
    SocketClient::Get()->SubscriptionDisconnect({this, &UIChatRoomWindow::OnSocketDisconnect});
    Show();
    m_nextChatTime = res.nextChatTime;
    m_nextShareTime = res.nextShareTime;
    m_lastReceiveMsgTime = 0;
    const bool unlocked = IsChatUnlocked();
    panelBottom1->SetActive(unlocked);
    panelBottom2->SetActive(!unlocked);
    if (!unlocked) {
        const auto row = Config::Get()->player_level_unlock->GetConfig(ConfigPlayerLevelUnlock::NormalFunction,
                                                                       int(NormalFunctionId::Chat));
        Placeholder2->SetText("^text_chat_lock", row ? row->unlockLevel : 0);
    }
    for (const Ref<Node>& child : transContent->Children()) child->Destroy();
    uiMessageBoardLoadTop = GetMsgObject<UIMessageBoardLoad>(prefUIMessageBoardLoadTop);
    uiMessageBoardLoadTop->InitShow();
    m_page = 1;
    AddHistory(res.history);
    if (!res.history.empty()) ToBottom();
    m_haveNewMsg = false;
    m_toBottomCheck.Cancel();
    m_toBottomCheck = Delay::Every(ToBottomCheck, ToBottomCheck, {this, &UIChatRoomWindow::IsShowToBottomBtn});
    TATools::Track(TAEventName::chatroom_join);
}

int UIChatRoomWindow::RowCount() const {
    return transContent->ChildCount();
}

template <class Row>
Ref<Row> UIChatRoomWindow::GetMsgObject(const Ref<Node>& blueprint) {
    const Ref<Node> row = blueprint->Clone(transContent);
    row->SetActive(true);
    return row->Get<Row>();
}

// The batch is newest first: each goes on top of the rows shown, so the oldest ends highest, under the loading row.
// A line that does not read is passed over.
int UIChatRoomWindow::AddHistory(const List<std::string>& history) {
    int added = 0;
    m_haveNextPage = history.Count() > FullHistory;
    for (const std::string& text : history) {
        TcpChatMessageResDef msg;
        try {
            msg = Json::Read<TcpChatMessageResDef>(text);
        } catch (const Error& error) {
            Log::Warning("A chat line does not read: {}", error.what());
            continue;
        }
        if (const Ref<UIChatRoomRow> row = CreateMessage(msg)) {
            row->GetNode()->SetSiblingIndex(0);
            ++added;
        }
    }
    if (uiMessageBoardLoadTop) uiMessageBoardLoadTop->GetNode()->SetSiblingIndex(0);
    Layout::RebuildNow(transContent);
    return added;
}

// An older page goes above the rows the player was reading: the newest of it comes to the top of the view, and what
// was read stays in sight below it. The loading row is the first child, so the page's newest is child `added`.
void UIChatRoomWindow::KeepPlaceAbove(int added) {
    if (added <= 0 || transContent->ChildCount() <= added) return;
    // The loading row folds away once the page is in; folded first, it moves nothing after the jump.
    if (uiMessageBoardLoadTop) uiMessageBoardLoadTop->SetIsLoading(false);
    const Ref<LayoutGroup> group = transContent->Get<LayoutGroup>();
    ScrollExtension::JumpToTarget(scroll, transContent->Child(added), group ? -group->Padding().top : 0);
}

Ref<UIChatRoomRow> UIChatRoomWindow::CreateMessage(const TcpChatMessageResDef& msg) {
    const bool mine = msg.userId == UserData().m_iUserID;
    Ref<Node> blueprint;
    if (msg.chatType == TextLine) blueprint = mine ? prefUIChatRoomMsgR : prefUIChatRoomMsgL;
    if (msg.chatType == SharedLine) blueprint = mine ? prefUIChatRoomShareR : prefUIChatRoomShareL;
    if (!blueprint) return {};
    const Ref<UIChatRoomRow> row = GetMsgObject<UIChatRoomRow>(blueprint);
    row->RefreshShow(msg);
    return row;
}

void UIChatRoomWindow::OnMessageRes(const TcpChatMessageResDef& res) {
    const int64_t now = UtilTime::GetServerMSTime();
    if (now - m_lastReceiveMsgTime >= TimeRowGapMs) GetMsgObject<UIChatRoomTime>(prefUIChatRoomTime)->RefreshShow();
    const bool nearBottom = DistanceFromBottom() > NearBottom;
    CreateMessage(res);
    Layout::Flush();
    if (nearBottom)
        ToBottom();
    else
        m_haveNewMsg = true;
    m_lastReceiveMsgTime = now;
}

void UIChatRoomWindow::OnSendRes(const TcpChatSendResDef& res, const TcpChatSendReqDef& req) {
    if (res.code != TcpSuccess) return Toast(res.errorMsg);
    if (req.chatType == SharedLine) {
        m_nextShareTime = res.nextShareTime;
    } else {
        inputMsg->SetLiteralText("");
        m_cacheInputText.reset();
    }
    m_nextChatTime = res.nextChatTime;
}

void UIChatRoomWindow::OnSocketDisconnect() {
    Dialogs::AlertTitled("^text_tips_title", "^text_chat_break", {this, [this] { Hide(); }}, {}, true);
}

// Negative below the end of the list: how far the newest line is from the bottom of the view.
float UIChatRoomWindow::DistanceFromBottom() const {
    const float position = scroll->VerticalPosition();
    return -position * scroll->HiddenSize().y;
}

float UIChatRoomWindow::PullAtTop() const {
    const float position = scroll->VerticalPosition();
    const float hidden = scroll->HiddenSize().y;
    return hidden > 0 ? (position - 1) * hidden : 0;
}

void UIChatRoomWindow::OnScrollChange(Vec2) {
    if (m_haveNextPage && uiMessageBoardLoadTop && !uiMessageBoardLoadTop->IsLoading()) {
        const float pull = PullAtTop();
        if (pull > 0) uiMessageBoardLoadTop->SetAlpha(std::clamp((pull - PullShows) / PullShows, 0.f, 1.f));
    }
    if (m_haveNewMsg && DistanceFromBottom() > NearBottom) m_haveNewMsg = false;
}

// An older page loads when the finger lets go of a list pulled far enough past its top. A page that fails is asked
// again by the next pull.
void UIChatRoomWindow::OnEndDrag(const PointerEvent&) {
    if (!m_haveNextPage || !uiMessageBoardLoadTop || uiMessageBoardLoadTop->IsLoading()) return;
    if (PullAtTop() < PullLoads) return;
    uiMessageBoardLoadTop->SetIsLoading(true);
    ++m_page;
    SocketMsgReq::SendChatGetHistoryReq(
        m_page, {this, [this](const TcpChatGetHistoryResDef& res) {
                     if (!uiMessageBoardLoadTop) return;
                     uiMessageBoardLoadTop->LoadFinishCall({this, [this, res] {
                                                                if (res.code != TcpSuccess) {
                                                                    --m_page;
                                                                    return;
                                                                }
                                                                KeepPlaceAbove(AddHistory(res.history));
                                                            }});
                 }});
}

void UIChatRoomWindow::ToBottom() {
    Delay::After(0, {this, [this] {
                         Layout::Flush();
                         scroll->SetVerticalPosition(0);
                     }});
}

void UIChatRoomWindow::IsShowToBottomBtn() {
    const float below = -DistanceFromBottom();
    btnToBottom->SetActive(below > 2 * UI::SCREEN_HEIGHT || m_haveNewMsg);
}

void UIChatRoomWindow::OnClickToBottom() {
    m_haveNewMsg = false;
    ToBottom();
}

void UIChatRoomWindow::OnClickInput() {
    StartInput(m_cacheInputText.value_or(std::string()));
}

void UIChatRoomWindow::StartInput(const std::string& text) {
    if (!IsChatUnlocked()) return;
    UI::Get()->GetWindow<UIInputWindow>()->ShowWindow(
        text, ELineMode::MultiLineSubmit,
        Config::Get()->world_param->GetParamValue("chat_room_msg_limit", DefaultTextLimit), this,
        [this](const std::string& typed) { return InputCallback(typed); }, {this, [this](const std::string& typed) {
                                                                                m_cacheInputText = typed;
                                                                                inputMsg->SetLiteralText(typed);
                                                                            }});
}

// The line shows only once the room pushes it back.
bool UIChatRoomWindow::InputCallback(const std::string& text) {
    if (text.empty()) {
        Toast(Text("^text_comment_input_null"));
        return false;
    }
    const int64_t wait = m_nextChatTime - UtilTime::GetServerMSTime();
    if (wait < 1) {
        SocketMsgReq::SendChatSendReq(TextLine, text);
        return true;
    }
    Toast(Text("^text_chat_msg_wait", wait / 1000 + 1));
    return false;
}

// The chat wait is told first, and the share wait only once it is over. The wardrobe makes sure that the outfit's
// picture is on the service first (a player who never dressed gets the default outfit); the room checks that the
// picture shared is the sender's own.
void UIChatRoomWindow::OnClickShare() {
    if (!IsChatUnlocked()) return;
    const int64_t now = UtilTime::GetServerMSTime();
    if (const int64_t wait = m_nextChatTime - now; wait >= 1)
        return Toast(Text("^text_chat_msg_wait", wait / 1000 + 1));
    if (const int64_t wait = m_nextShareTime - now; wait >= 1)
        return Toast(Text("^text_chat_share_wait", wait / 1000 + 1));
    const Ref<WardrobeMgr> wardrobe = WardrobeMgr::Get();
    if (!wardrobe) return SendShare(0);
    wardrobe->ReqWardrobeShare({this, &UIChatRoomWindow::SendShare});
}

void UIChatRoomWindow::SendShare(int result) {
    if (result != 0) return;
    SocketMsgReq::SendChatSendReq(SharedLine, WardrobeUtil::GetNetWardrobeImagePhotoPath(UserData().m_iUserID));
    TATools::SendWardrobeShare(ChatShareSource);
}

void UIChatRoomWindow::OnClickClose() {
    Hide();
}

void UIChatRoomWindow::HandleEscape() {
    Hide();
}

void UIChatRoomWindow::Hide() {
    if (SocketClient::Get()) {
        SocketClient::Get()->UnsubscribeDisconnect({this, &UIChatRoomWindow::OnSocketDisconnect});
        SocketMsgReq::SendChatQuitReq();
    }
    m_toBottomCheck.Cancel();
    UIPopupWindow::Hide();
}

} // namespace Zandrel
