/*
 * Turns each received text into a typed record and acts on it. The type in the head picks the
 * record, the text is read as that record, and a handler then drives the heart beat, queues
 * marquee lines or calls the chat feature through `FeatureCalls`. Replies arrive under the type
 * number of their request, while news, game scroll and chat lines are handled without a pending
 * request.
 */
#include "game/net/push/SocketMsgRes.h"

#include "game/config/Config.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/widgets/notices/UILittleAlertWindow.h"

namespace Zandrel::SocketMsgRes {
namespace {

using namespace SocketMsgId;
using Pending = SocketClient::DicReqInfo;

constexpr int HighestPlace = 100;
constexpr uint8_t SharedChat = 2;

// Takes the caller's callback or view back out of the pending request. The pointer form of
// `std::any_cast` gives null on a mismatch instead of throwing, so a missing request, a missing
// extra and an extra of another type all end as an empty `Extra`, which the handlers test before
// use.
template <class Extra>
Extra ExtraOf(const Pending* pending) {
    if (!pending) return Extra();
    const Extra* extra = std::any_cast<Extra>(&pending->m_other);
    return extra ? *extra : Extra();
}

// The heart beat starts on an accepted login. A refused one gives up this connection and goes
// through the same delayed retry as a lost one.
void HandleLoginRes(const TcpLoginResDef& res) {
    if (res.code == TcpSuccess)
        SocketClient::Get()->StartHeartBeat();
    else
        SocketClient::Get()->ReservationRetryConnect();
}

void HandleHeartBeatRes(const TcpHeartBeatResDef& res) {
    if (res.code == TcpSuccess) SocketClient::Get()->AccuingOnlineTime(res.onlineTime);
}

void HandleChatJoinRes(const TcpChatJoinResDef& res) {
    if (res.code == TcpSuccess) FeatureCalls::Get().chatJoined(res);
}

void HandleChatQuitRes(const TcpChatQuitResDef&) {}

void HandleChatSendRes(const TcpChatSendResDef& res, const Pending* pending) {
    // The request's fields are read back from the JSON that was sent; without a pending request
    // the default record takes their place.
    const TcpChatSendReqDef req =
        pending ? Json::Read<TcpChatSendReqDef>(pending->m_reqMsg.Dump()) : TcpChatSendReqDef{};
    // Comes before the check of the code, because the chat feature is told of failed sends too.
    FeatureCalls::Get().chatSent(res, req);
    if (!pending || res.code != TcpSuccess) return;
    if (req.chatType == SharedChat) HttpMsgReq::SendShareChatRoom();
}

void HandleChatTranslateRes(const TcpChatTranslateResDef& res, const Pending* pending) {
    if (res.code != TcpSuccess) return;
    if (const Ref<Object> view = ExtraOf<Ref<Object>>(pending)) FeatureCalls::Get().chatTranslated(view, res);
}

void HandleChatReportRes(const TcpChatReportResDef& res, const Pending* pending) {
    if (res.code != TcpSuccess) {
        if (UI::Get()) UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(res.errorMsg);
        return;
    }
    if (const auto callback = ExtraOf<Action<>>(pending)) callback();
}

// Passes failed replies on as well, unlike the translate and report handlers, so the callback has
// to look at `res.code` itself.
void HandleChatGetHistoryRes(const TcpChatGetHistoryResDef& res, const Pending* pending) {
    if (const auto callback = ExtraOf<Action<const TcpChatGetHistoryResDef&>>(pending)) callback(res);
}

void HandleScrollNewsRes(const TcpScrollNewsResDef& res) {
    SocketClient::Get()->Scroll().AddMessage({.content = res.msg, .showScene = res.showScene}, true);
}

void HandleGameScrollRes(const TcpGameScrollResDef& res) {
    const std::string text = Config::Get()->mul_language->GetTextValue(res.textKey);
    if (text.empty()) return;
    // The player's own news goes into the priority queue and so passes that of other players.
    const bool isMine = res.userId == DataCenter::Get()->m_dataCenterUser->m_iUserID;
    SocketClient::Get()->Scroll().AddMessage(
        {.content = FillPlaces(text, res.element), .showScene = res.showScene, .extraInfo = res.element}, isMine);
}

// A line pushed while the room is closed is lost.
void HandleChatMessageRes(const TcpChatMessageResDef& res) {
    FeatureCalls::Get().chatMessage(res);
}

} // namespace

// Each key is a place number: with key "2" and value "Gold", "{2} won" becomes "Gold won". Key
// "100" is still filled, while key "101" leaves "{101}" in the text.
std::string FillPlaces(std::string text, const Dict<std::string, std::string>& element) {
    for (const auto& [key, value] : element) {
        const int place = UtilString::StrToInt(key);
        if (place <= HighestPlace) text = Strings::Replace(text, Concat("{", place, "}"), value);
    }
    return text;
}

void HandleNetMsg(const TcpResHeadDef& head, const std::string& text, Pending* pending) {
    switch (head.msgType) {
        case MSG_LOGIN_REQ: return HandleLoginRes(Json::Read<TcpLoginResDef>(text));
        case MSG_HEARTBEAT_REQ: return HandleHeartBeatRes(Json::Read<TcpHeartBeatResDef>(text));
        case MSG_CHAT_JOIN_REQ: return HandleChatJoinRes(Json::Read<TcpChatJoinResDef>(text));
        case MSG_CHAT_QUIT_REQ: return HandleChatQuitRes(Json::Read<TcpChatQuitResDef>(text));
        case MSG_CHAT_SEND_REQ: return HandleChatSendRes(Json::Read<TcpChatSendResDef>(text), pending);
        case MSG_CHAT_TRANSLATE_REQ: return HandleChatTranslateRes(Json::Read<TcpChatTranslateResDef>(text), pending);
        case MSG_CHAT_REPORT_REQ: return HandleChatReportRes(Json::Read<TcpChatReportResDef>(text), pending);
        case MSG_CHAT_GET_HISTORY_REQ:
            return HandleChatGetHistoryRes(Json::Read<TcpChatGetHistoryResDef>(text), pending);
        case MSG_SCROLL_NEWS: return HandleScrollNewsRes(Json::Read<TcpScrollNewsResDef>(text));
        case MSG_GAME_SCROLL: return HandleGameScrollRes(Json::Read<TcpGameScrollResDef>(text));
        case MSG_CHAT_MESSAGE: return HandleChatMessageRes(Json::Read<TcpChatMessageResDef>(text));
        default: return;
    }
}

} // namespace Zandrel::SocketMsgRes
