/*
 * Holds the records for following users, listing friends, reading rankings, and inviting or
 * sharing. Requests add their parameters to ReqHeadDef and replies add their results to
 * ResHeadDef; a reply with no members of its own tells its handler nothing beyond the head.
 * Several invitation results arrive as text with a structure of its own, so reading the record is
 * only the first step and the text needs parsing afterwards.
 */
#pragma once

// Follows, rankings, invitations and sharing.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

// None is the default in GetUserRankReq, so a sender has to choose a ranking explicitly.
enum class UserRankType { None = 0, Wardrobe = 1, Like = 2 };

struct UserFriend {
    int userId = 0;
    std::string nickName;
    int headFrame = 0;
    int headIcon = 0;
    int title = 0;
    List<int> medal;
    int exp = 0;
    std::string personalSign;
    // Test single bits rather than comparing the whole value: a mutual follow is 1 + 2 = 3, which
    // equals neither 1 nor 2 but passes both `& 1` and `& 2`.
    int relation = 0; ///< bits: 1 the player follows this user, 2 this user follows the player
    FIELDS(UserFriend, userId, nickName, headFrame, headIcon, title, medal, exp, personalSign, relation)
};

struct UserRankInfo {
    int userId = 0;
    int score = 0;
    int headIcon = 0;
    int rank = 0;
    int headFrame = 0;
    std::string nickName;
    FIELDS(UserRankInfo, userId, score, headIcon, rank, headFrame, nickName)
};

// Has no rank member and keeps its icon as text, so it cannot stand in for a UserRankInfo without
// conversion.
struct UserWardribeRankInfo {
    int userId = 0;
    std::string icon;
    int score = 0;
    std::string nickName;
    FIELDS(UserWardribeRankInfo, userId, icon, score, nickName)
};

struct FriendFollowReq : ReqHeadDef {
    int followUserId = 0;
    FIELDS(FriendFollowReq, followUserId)
};

struct FriendFollowRes : ResHeadDef {};

struct FriendCancelFollowReq : ReqHeadDef {
    int followUserId = 0;
    FIELDS(FriendCancelFollowReq, followUserId)
};

struct FriendCancelFollowRes : ResHeadDef {};

struct FriendGetListReq : ReqHeadDef {
    int requestId = 0;
    int dataType = 0;
    int page = 0;
    int count = 0;
    FIELDS(FriendGetListReq, requestId, dataType, page, count)
};

// The request asks by page, so the size of userList need not match fan or follow; take the totals
// from those two.
struct FriendGetListRes : ResHeadDef {
    List<UserFriend> userList;
    int fan = 0;
    int follow = 0;
    FIELDS(FriendGetListRes, userList, fan, follow)
};

struct GetUserRankReq : ReqHeadDef {
    UserRankType rankType = UserRankType::None;
    int page = 0; ///< page, from 0
    int pageCount = 0;
    bool requireUser = false;
    FIELDS(GetUserRankReq, rankType, page, pageCount, requireUser)
};

struct GetUserRankRes : ResHeadDef {
    List<UserRankInfo> rankList;
    int userScore = 0;
    // Starts at 0, so a rank that was not filled in looks the same as a rank of 0.
    int userRank = 0;
    FIELDS(GetUserRankRes, rankList, userScore, userRank)
};

struct BookShareReqDef : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    FIELDS(BookShareReqDef, bookId, chapterId)
};

struct BookShareResDef : ResHeadDef {};

struct HandleShareReq : ReqHeadDef {
    // Stays optional because a plain string could not tell null from empty text.
    std::optional<std::string> source; ///< null for an invite shared before any plain share
    FIELDS(HandleShareReq, source)
};

struct HandleShareRes : ResHeadDef {};

struct InviteGetFriendsInfoReq : ReqHeadDef {
    int invitedId = 0;
    FIELDS(InviteGetFriendsInfoReq, invitedId)
};

struct InviteGetRewardReq : ReqHeadDef {
    int rewardType = 0;
    int rewardId = 0;
    int gotNum = 0;
    FIELDS(InviteGetRewardReq, rewardType, rewardId, gotNum)
};

struct InviteGetRoleInfoReq : ReqHeadDef {};

struct InviteInputCodeReq : ReqHeadDef {
    std::string inviteCode;
    FIELDS(InviteInputCodeReq, inviteCode)
};

struct InviteGetRoleInfoRes : ResHeadDef {
    int userId = 0;
    std::string inviteCode;
    int inviteId = 0;
    std::string targetArrived;
    // This and rewardCount are JSON inside a string and need a second parse. Their difference per
    // task is what can still be claimed: 5 earned and 2 claimed leave 3.
    std::string gotReward;   ///< a JSON object: task id → times claimed
    std::string rewardCount; ///< a JSON object: task id → times earned
    int inviteNum = 0;
    // A reader has to accept both forms: with the brackets removed, "[1,2]" splits into 1 and 2
    // just as "1,2" does.
    std::string inviteRewardIds; ///< the claimed milestones, "1,2" or "[1,2]"
    FIELDS(InviteGetRoleInfoRes, userId, inviteCode, inviteId, targetArrived, gotReward, rewardCount, inviteNum,
           inviteRewardIds)
};

struct InviteFriendInfo {
    int userId = 0;
    int inviteId = 0;
    std::string nickName;
    std::string iconUrl;
    int inviteTime = 0;
    FIELDS(InviteFriendInfo, userId, inviteId, nickName, iconUrl, inviteTime)
};

struct InviteGetFriendsRes : ResHeadDef {
    List<InviteFriendInfo> friendsList;
    int isInvited = 0;
    FIELDS(InviteGetFriendsRes, friendsList, isInvited)
};

struct InviteRewardRes : ResHeadDef {
    std::string gotStr;
    std::string rewardStr;
    FIELDS(InviteRewardRes, gotStr, rewardStr)
};

struct InviteInputCodeRes : ResHeadDef {
    int isInvited = 0;
    std::string rewardStr;
    FIELDS(InviteInputCodeRes, isInvited, rewardStr)
};

// Neither record adds to its head, so a handler has only the head to go by.
struct ShareChatRoomReq : ReqHeadDef {};
struct ShareChatRoomRes : ResHeadDef {};

} // namespace Zandrel
