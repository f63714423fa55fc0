/*
 * Plain data records for signing in and for binding an outside identity, laid out as request and
 * reply pairs. Requests derive from ReqHeadDef and replies from ResHeadDef, and each record
 * repeats its own members in a FIELDS list in declaration order. The records hold no logic of
 * their own. A bind reply returns profile texts and an award text, while the login reply returns
 * the user id, a token and an open id with its key.
 */
#pragma once

// Signing in, and binding an account to a social identity.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/account/DataPhone.h"

namespace Zandrel {

// A value never set here is an empty string. LoginReqDef instead keeps the Apple id and identity
// token as optionals, and has no authorization code or nickname.
struct BindAppleReqDef : ReqHeadDef {
    std::string appleUserID;
    std::string appleIdentityToken;
    std::string appleAuthorizationCode;
    std::string appleNickName;
    FIELDS(BindAppleReqDef, appleUserID, appleIdentityToken, appleAuthorizationCode, appleNickName)
};

struct BindAppleResDef : ResHeadDef {
    std::string nickname;
    // Text here, but UserInfoResDef::sexType is an int, so passing it on to the player model needs
    // a conversion.
    std::string sexType;
    std::string iconUrl;
    std::string awardStr;
    FIELDS(BindAppleResDef, nickname, sexType, iconUrl, awardStr)
};

struct BindFBReqDef : ReqHeadDef {
    std::string openId;
    std::string openKey;
    FIELDS(BindFBReqDef, openId, openKey)
};

struct BindFBResDef : ResHeadDef {
    std::string nickname;
    std::string sexType;
    std::string iconUrl;
    std::string awardStr;
    FIELDS(BindFBResDef, nickname, sexType, iconUrl, awardStr)
};

struct BindGoogleReqDef : ReqHeadDef {
    std::string googleUserID;
    std::string googleIdToken;
    std::string googleClientId;
    FIELDS(BindGoogleReqDef, googleUserID, googleIdToken, googleClientId)
};

// Has no sexType, unlike the other two bind replies, so code shared by all three can't rely on it.
struct BindGoogleResDef : ResHeadDef {
    std::string nickname;
    std::string iconUrl;
    std::string awardStr;
    FIELDS(BindGoogleResDef, nickname, iconUrl, awardStr)
};

/// Only the credentials of the chosen channel are set.
struct LoginReqDef : ReqHeadDef {
    int agentId = 0;
    // Optional, so that a credential not given stays distinct from one given as an empty string.
    std::optional<std::string> openId;
    std::optional<std::string> openKey;
    DataPhone phoneData;
    int loginChannel = 0;
    int sceneId = 0;
    std::string countryCode;
    std::string clientVersion;
    int androidCodeVersion = 0;
    std::optional<std::string> appleUserID;
    std::optional<std::string> appleIdentityToken;
    std::optional<std::string> googleUserID;
    std::optional<std::string> googleIdToken;
    std::optional<std::string> googleClientId;
    std::optional<std::string> afStatus;
    std::optional<std::string> afMediaSource;
    std::optional<std::string> afAdName;
    std::optional<std::string> afId;
    int deepLinkType = 0;
    // Not optional like the af fields above, so an empty string is its only unset state.
    std::string gaid;
    FIELDS(LoginReqDef, agentId, openId, openKey, phoneData, loginChannel, sceneId, countryCode, clientVersion,
           androidCodeVersion, appleUserID, appleIdentityToken, googleUserID, googleIdToken, googleClientId, afStatus,
           afMediaSource, afAdName, afId, deepLinkType, gaid)
};

struct LoginResDef : ResHeadDef {
    int userId = 0;
    std::string userToken;
    std::string openId;
    std::string openKey;
    FIELDS(LoginResDef, userId, userToken, openId, openKey)
};

} // namespace Zandrel
