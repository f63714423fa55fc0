#pragma once

#include "game/net/records/push/TcpRecords.h"

namespace Zandrel {

/// The push channel's requests. Each waits for its reply; those of the chat room also block the screen meanwhile.
namespace SocketMsgReq {

void SendLoginReq();
void SendHearbeatReq();
void SendChatJoinReq();
void SendChatQuitReq();
/// `chatType` 2 marks a shared message.
void SendChatSendReq(uint8_t chatType, const std::string& chatMsg);
/// The reply goes to `view`, the chat line that asked.
void SendChatTranslateReq(const std::string& chatMsg, Ref<Object> view);
void SendChatReportReq(const TcpChatMessageResDef& msgRes, Action<> callback);
void SendChatGetHistoryReq(int page, Action<const TcpChatGetHistoryResDef&> callback);

} // namespace SocketMsgReq
} // namespace Zandrel
