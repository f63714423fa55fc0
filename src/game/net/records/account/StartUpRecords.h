/*
 * Carries the opening exchange, the heartbeat, the push server lookup and the push token update.
 * The opening request and its reply both have a noticeKey and a loadingKey, and the reply sets the
 * notices and the loading list beside them.
 */
#pragma once

// The first request of a run, and what keeps a session going.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/account/NoticeRecords.h"

namespace Zandrel {

struct GetInitReqDef : ReqHeadDef {
    int agentId = 0;
    std::string countryCode;
    std::string timestampStr;
    int platform = 0;
    std::string versionNum;
    int resType = 0;
    std::string loadingKey;
    int clientType = 0;
    std::string languageCode;
    std::string noticeKey;
    int v = 0;
    FIELDS(GetInitReqDef, agentId, countryCode, timestampStr, platform, versionNum, resType, loadingKey, clientType,
           languageCode, noticeKey, v)
};

/// The reply to `HANDLE_GET_INIT`.
struct GetInitResDef : ResHeadDef {
    // Needs 64 bits: a present-day value such as 1700000000000 is far above the int limit of
    // 2147483647.
    int64_t serverTime = 0; ///< Unix milliseconds
    std::string res_ver;
    int needStep = 0; ///< 1 switches the funnel reporter on
    std::string updateUrl;
    // An 8-bit type that streams print as a character, so convert it to int before logging it.
    uint8_t updateLevel = 0; ///< 2 forces an update
    int language = 0;
    int afWait = 0;
    std::string same; ///< "0" when the notices have changed
    std::string noticeKey;
    // A handle, not a value, so having no such notice differs from having a blank one. Check it
    // before reading.
    Shared<Notice> maintain;
    List<Notice> gameList;
    List<Notice> popupList;
    std::string loadingKey;
    List<List<std::string>> loadingList;
    std::string lobby_ver;
    std::string wardrobe_ver;
    FIELDS(GetInitResDef, serverTime, res_ver, needStep, updateUrl, updateLevel, language, afWait, same, noticeKey,
           maintain, gameList, popupList, loadingKey, loadingList, lobby_ver, wardrobe_ver)
};

struct UpdateFireBaseTokenReqDef : ReqHeadDef {
    std::string firebaseToken;
    FIELDS(UpdateFireBaseTokenReqDef, firebaseToken)
};

struct GetPushServerAddressReqDef : ReqHeadDef {};

struct GetPushServerAddressResDef : ResHeadDef {
    // Split at the colon to get host and port. UserInfoResDef::pushServer has the same form.
    std::string address; ///< the push server as "ip:port"
    FIELDS(GetPushServerAddressResDef, address)
};

struct HeartBeatReqDef : ReqHeadDef {};

struct HeartBeatResDef : ResHeadDef {
    // Apart from the Tapjoy switch, these members have namesakes in UserInfoResDef, so a heartbeat
    // can refresh them without asking for the whole player model again.
    int pInfo = 0;
    int pFeedback = 0;
    int pMail = 0;
    int pComment = 0;
    int pUpdate = 0;
    int pActivity = 0;
    int tapjoyOfferWallSwitch = 0;
    int pInviteFriends = 0;
    int pInviteRewards = 0;
    FIELDS(HeartBeatResDef, pInfo, pFeedback, pMail, pComment, pUpdate, pActivity, tapjoyOfferWallSwitch,
           pInviteFriends, pInviteRewards)
};

} // namespace Zandrel
