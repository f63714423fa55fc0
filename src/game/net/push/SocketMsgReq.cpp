/*
 * Builds the record of each push request and hands it to `SocketClient`, which gives it a request
 * id and writes it at once. Each goes out as one that expects a reply, so a callback or view
 * passed along stays with the pending request until `SocketMsgRes` takes it out again.
 */
#include "game/net/push/SocketMsgReq.h"

#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/push/SocketClient.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel::SocketMsgReq {
namespace {

using namespace SocketMsgId;

// `SocketClient` overwrites `msgType` and `requestId` in the record, so the functions below leave
// both at their defaults.
template <class Record>
void Send(int msgType, Record record, bool lockWindow, std::any other = {}) {
    SocketClient::Get()->Send(msgType, std::move(record), true, lockWindow, std::move(other));
}

} // namespace

void SendLoginReq() {
    const DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    Send(MSG_LOGIN_REQ, TcpLoginReqDef{.userId = user.m_iUserID, .userToken = user.m_sUserToken}, false);
}

void SendHearbeatReq() {
    Send(MSG_HEARTBEAT_REQ, TcpHeartBeatReqDef(), false);
}

void SendChatJoinReq() {
    Send(MSG_CHAT_JOIN_REQ, TcpChatJoinReqDef(), true);
}

void SendChatQuitReq() {
    Send(MSG_CHAT_QUIT_REQ, TcpChatQuitReqDef(), true);
}

void SendChatSendReq(uint8_t chatType, const std::string& chatMsg) {
    const int level = FeatureCalls::Get().playerLevel();
    Send(MSG_CHAT_SEND_REQ, TcpChatSendReqDef{.chatType = chatType, .chatMsg = chatMsg, .lv = level}, true);
}

// The view travels in the `std::any` as exactly `Ref<Object>`. The reply's handler casts to that
// same type; with another type here it would find no view.
void SendChatTranslateReq(const std::string& chatMsg, Ref<Object> view) {
    Send(MSG_CHAT_TRANSLATE_REQ, TcpChatTranslateReqDef{.chatMsg = chatMsg}, true, std::move(view));
}

void SendChatReportReq(const TcpChatMessageResDef& msgRes, Action<> callback) {
    Send(MSG_CHAT_REPORT_REQ,
         TcpChatReportReqDef{.toUserId = msgRes.userId, .chatType = msgRes.chatType, .chatMsg = msgRes.chatMsg}, true,
         std::move(callback));
}

void SendChatGetHistoryReq(int page, Action<const TcpChatGetHistoryResDef&> callback) {
    Send(MSG_CHAT_GET_HISTORY_REQ, TcpChatGetHistoryReqDef{.page = page}, true, std::move(callback));
}

} // namespace Zandrel::SocketMsgReq
