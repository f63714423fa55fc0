#pragma once

// The push channel's records. Their heads are not the service's: a request carries its type and an id that the reply
// names again, and on this channel code 1 is success.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

namespace SocketMsgId {
constexpr int MSG_LOGIN_REQ = 1;
constexpr int MSG_HEARTBEAT_REQ = 2;
constexpr int MSG_CHAT_JOIN_REQ = 3;
constexpr int MSG_CHAT_QUIT_REQ = 4;
constexpr int MSG_CHAT_SEND_REQ = 5;
constexpr int MSG_CHAT_TRANSLATE_REQ = 6;
constexpr int MSG_CHAT_REPORT_REQ = 7;
constexpr int MSG_CHAT_GET_HISTORY_REQ = 8;
/// Pushed without a request.
constexpr int MSG_SCROLL_NEWS = 256;
constexpr int MSG_GAME_SCROLL = 257;
constexpr int MSG_CHAT_MESSAGE = 512;
} // namespace SocketMsgId

/// What the push channel calls success.
constexpr int TcpSuccess = 1;

struct TcpReqHeadDef {
    int msgType = 0; ///< a `SocketMsgId`
    int requestId = 0;
    FIELDS(TcpReqHeadDef, msgType, requestId)
};

struct TcpResHeadDef {
    int msgType = 0;
    int requestId = 0; ///< of the request answered; 0 for what is pushed
    int code = 0;
    std::string errorMsg;
    FIELDS(TcpResHeadDef, msgType, requestId, code, errorMsg)
};

struct TcpLoginReqDef : TcpReqHeadDef {
    int userId = 0;
    std::string userToken;
    FIELDS(TcpLoginReqDef, userId, userToken)
};
struct TcpLoginResDef : TcpResHeadDef {};

struct TcpHeartBeatReqDef : TcpReqHeadDef {};
struct TcpHeartBeatResDef : TcpResHeadDef {
    int64_t onlineTime = 0; ///< seconds to add
    FIELDS(TcpHeartBeatResDef, onlineTime)
};

struct TcpChatJoinReqDef : TcpReqHeadDef {};
struct TcpChatJoinResDef : TcpResHeadDef {
    int64_t nextChatTime = 0;
    int64_t nextShareTime = 0;
    List<std::string> history;
    FIELDS(TcpChatJoinResDef, nextChatTime, nextShareTime, history)
};

struct TcpChatQuitReqDef : TcpReqHeadDef {};
struct TcpChatQuitResDef : TcpResHeadDef {};

struct TcpChatSendReqDef : TcpReqHeadDef {
    uint8_t chatType = 0; ///< 2 marks a shared message
    std::string chatMsg;
    int lv = 0;
    FIELDS(TcpChatSendReqDef, chatType, chatMsg, lv)
};
struct TcpChatSendResDef : TcpResHeadDef {
    int64_t nextChatTime = 0;
    int64_t nextShareTime = 0;
    FIELDS(TcpChatSendResDef, nextChatTime, nextShareTime)
};

struct TcpChatTranslateReqDef : TcpReqHeadDef {
    std::string chatMsg;
    FIELDS(TcpChatTranslateReqDef, chatMsg)
};
struct TcpChatTranslateResDef : TcpResHeadDef {
    std::string translateMsg;
    FIELDS(TcpChatTranslateResDef, translateMsg)
};

struct TcpChatReportReqDef : TcpReqHeadDef {
    int toUserId = 0;
    uint8_t chatType = 0;
    std::string chatMsg;
    FIELDS(TcpChatReportReqDef, toUserId, chatType, chatMsg)
};
struct TcpChatReportResDef : TcpResHeadDef {};

struct TcpChatGetHistoryReqDef : TcpReqHeadDef {
    int page = 0;
    FIELDS(TcpChatGetHistoryReqDef, page)
};
struct TcpChatGetHistoryResDef : TcpResHeadDef {
    List<std::string> history;
    FIELDS(TcpChatGetHistoryResDef, history)
};

struct TcpScrollNewsResDef : TcpResHeadDef {
    int showScene = 0;
    std::string msg;
    FIELDS(TcpScrollNewsResDef, showScene, msg)
};

struct TcpGameScrollResDef : TcpResHeadDef {
    int userId = 0; ///< whom the news is about
    int showScene = 0;
    std::string textKey;
    /// The values of the text's numbered places.
    Dict<std::string, std::string> element;
    FIELDS(TcpGameScrollResDef, userId, showScene, textKey, element)
};

struct TcpChatMessageResDef : TcpResHeadDef {
    int userId = 0;
    std::string nickName;
    int headFrame = 0;
    int headIcon = 0;
    uint8_t chatType = 0;
    std::string chatMsg;
    int lv = 0;
    int time = 0;
    FIELDS(TcpChatMessageResDef, userId, nickName, headFrame, headIcon, chatType, chatMsg, lv, time)
};

} // namespace Zandrel
