/*
 * Describes a notice and the exchange that asks for notices by key. The five reply members also
 * appear in GetInitResDef, so notices can arrive by either reply and both need the same handling.
 */
#pragma once

// Notices from the operator.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct Notice {
    std::string id;
    std::string priority;
    std::string layout;
    std::string title;
    std::string content;
    std::optional<std::string> link; ///< none when the notice links nowhere
    std::string buttonStr;
    std::string frequency;
    std::string contentDate;
    FIELDS(Notice, id, priority, layout, title, content, link, buttonStr, frequency, contentDate)
};

struct NetSenderNoticeReqDef : ReqHeadDef {
    std::string noticeKey;
    int agentId = 0;
    // Starts at 1, whereas GetInitReqDef::clientType starts at 0, so set it explicitly where the
    // two must agree.
    int clientType = 1;
    std::string clientVersion;
    FIELDS(NetSenderNoticeReqDef, noticeKey, agentId, clientType, clientVersion)
};

struct NetSenderNoticeResDef : ResHeadDef {
    std::string same;
    std::string noticeKey;
    Shared<Notice> maintain;
    List<Notice> gameList;
    List<Notice> popupList;
    FIELDS(NetSenderNoticeResDef, same, noticeKey, maintain, gameList, popupList)
};

} // namespace Zandrel
