/*
 * Covers what a profile shows and what a player can change on it: name, birthday, signature,
 * picture, frame, medals, title and likes. Other players' profiles come through GetPlayerInfoRes,
 * and RefreshPersonalRes brings newer counts and likes. Most replies to a change are the head
 * alone, so a handler that has to store the new value takes it from the request's record. Similar
 * data has different names and types from record to record, so copying between them goes member by
 * member.
 */
#pragma once

// Profiles: their details, pictures, titles and likes.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/net/records/social/AchievementRecords.h"

namespace Zandrel {

// Medals are text here but a list of ids in PlayerInfo, and playerExp is called exp there.
struct LikeUserInfo {
    int userId = 0;
    std::string nickName;
    int playerExp = 0;
    int headIcon = 0;
    int headFrame = 0;
    std::string medals;
    std::string personalSign;
    int title = 0;
    FIELDS(LikeUserInfo, userId, nickName, playerExp, headIcon, headFrame, medals, personalSign, title)
};

struct PlayerInfo {
    int userId = 0;
    int score = 0;
    int exist = 0;
    std::string nickName;
    int headFrame = 0;
    int headIcon = 0;
    int title = 0;
    List<int> medal;
    int exp = 0;
    std::string personalSign;
    List<PlayerAchievement> achievement;
    int relation = 0;
    int followersCount = 0;
    int fansCount = 0;
    int likeCount = 0;
    int boardMsgCount = 0;
    List<int> itemList;
    List<LikeUserInfo> likeUserInfos;
    int isLikeUser = 0;
    std::string wardrobeName;
    FIELDS(PlayerInfo, userId, score, exist, nickName, headFrame, headIcon, title, medal, exp, personalSign,
           achievement, relation, followersCount, fansCount, likeCount, boardMsgCount, itemList, likeUserInfos,
           isLikeUser, wardrobeName)
};

// Uses follower and fan where PlayerInfo has followersCount and fansCount, and RefreshPersonalRes
// has follow and fan.
struct PlayerInfoData {
    List<int> medal;
    int title = 0;
    int renameCount = 0;
    int birthday = 0;
    std::string personalSign;
    int todayLikeCount = 0;
    int todayLikeDiamond = 0;
    int follower = 0;
    int fan = 0;
    int score = 0;
    int weeklyLikeCount = 0;
    int boardMsgCount = 0;
    int likeCount = 0;
    FIELDS(PlayerInfoData, medal, title, renameCount, birthday, personalSign, todayLikeCount, todayLikeDiamond,
           follower, fan, score, weeklyLikeCount, boardMsgCount, likeCount)
};

struct GivesALikeReq : ReqHeadDef {
    int likeId = 0;
    FIELDS(GivesALikeReq, likeId)
};

struct GivesALikeRes : ResHeadDef {};

struct GetLikeRewardReq : ReqHeadDef {};

// The two counts for today also come with GetUserLikeListRes and RefreshPersonalRes, so code that
// stores them has three replies to cover.
struct GetLikeRewardRes : ResHeadDef {
    std::string reward;
    int todayLikeDiamond = 0;
    int todayLikeCount = 0;
    FIELDS(GetLikeRewardRes, reward, todayLikeDiamond, todayLikeCount)
};

// Pages by position rather than by page number: after a first request for ten entries from 0, the
// next one starts at 10.
struct GetUserLikeListReq : ReqHeadDef {
    int start = 0;
    int count = 0;
    FIELDS(GetUserLikeListReq, start, count)
};

struct GetUserLikeListRes : ResHeadDef {
    List<LikeUserInfo> userList;
    int todayLikeDiamond = 0;
    int todayLikeCount = 0;
    FIELDS(GetUserLikeListRes, userList, todayLikeDiamond, todayLikeCount)
};

struct GetPlayerInfoReq : ReqHeadDef {
    int playerId = 0;
    FIELDS(GetPlayerInfoReq, playerId)
};

struct GetPlayerInfoRes : ResHeadDef {
    // Can be empty, so test it before use; propList lies outside it and is there either way.
    Shared<PlayerInfo> playerInfo;
    List<DataProp> propList;
    FIELDS(GetPlayerInfoRes, playerInfo, propList)
};

struct RefreshPersonalReq : ReqHeadDef {};

struct RefreshPersonalRes : ResHeadDef {
    int todayLikeCount = 0;
    List<LikeUserInfo> newestLikeUser;
    int weeklyLikeCount = 0;
    int boardMsgCount = 0;
    int likeCount = 0;
    List<int> curWardrobeList;
    std::string curWardrobeKey;
    int fan = 0;
    int follow = 0;
    int todayLikeDiamond = 0;
    FIELDS(RefreshPersonalRes, todayLikeCount, newestLikeUser, weeklyLikeCount, boardMsgCount, likeCount,
           curWardrobeList, curWardrobeKey, fan, follow, todayLikeDiamond)
};

struct BuyHeadSculptureReq : ReqHeadDef {
    int headNum = 0;
    std::string cost;
    FIELDS(BuyHeadSculptureReq, headNum, cost)
};

// The type decides which member counts. With type 2 the birthday matters, and nickName and
// personalSign can stay null. Being optional, they also keep an empty signature apart from one
// that is not being edited.
struct EditPlayerInfoReqDef : ReqHeadDef {
    int type = 0; ///< 1 nickname, 2 birthday, 3 signature
    std::optional<std::string> nickName;
    int price = 0;
    int birthday = 0;
    std::optional<std::string> personalSign;
    FIELDS(EditPlayerInfoReqDef, type, nickName, price, birthday, personalSign)
};

struct EditPlayerInfoResDef : ResHeadDef {};

// Carries a list of medals, whereas the title request below holds a single number.
struct EquipPlayerMedalReq : ReqHeadDef {
    List<int> medalIds;
    FIELDS(EquipPlayerMedalReq, medalIds)
};

struct EquipPlayerTitleReq : ReqHeadDef {
    int title = 0;
    FIELDS(EquipPlayerTitleReq, title)
};

/// The replies to choosing medals and a title: the head alone.
struct EquipPlayerMedalRes : ResHeadDef {};
struct EquipPlayerTitleRes : ResHeadDef {};

struct HeadFrameBuyReqDef : ReqHeadDef {
    int frameNum = 0;
    int price = 0; ///< never set: the price is the table's, named by `cost`
    // A name to look up in the price table, not an amount, so it must not be parsed as a number.
    std::string cost;
    FIELDS(HeadFrameBuyReqDef, frameNum, price, cost)
};

// None of these four replies repeats the number of the frame or picture concerned; it is found in
// the request.
struct HeadFrameBuyResDef : ResHeadDef {};
struct HeadFrameChangeResDef : ResHeadDef {};
struct BuyHeadSculptureRes : ResHeadDef {};
struct SetHeadSculptureRes : ResHeadDef {};

struct HeadFrameChangeReqDef : ReqHeadDef {
    int frameNum = 0;
    FIELDS(HeadFrameChangeReqDef, frameNum)
};

struct SetHeadSculptureReq : ReqHeadDef {
    int headNum = 0;
    FIELDS(SetHeadSculptureReq, headNum)
};

} // namespace Zandrel
