/*
 * Builds the requests about player profiles, achievements, likes, follows and ranking. Each method
 * copies its arguments into a record, pairs it with one message id and returns the SentRequest at
 * once, without waiting for a reply. A callback travels beside the record as the extra std::any,
 * so it is not part of the message; it waits there for the reply's handler. A locked send whose id
 * is still pending is refused, so a caller that needs to know must test the returned SentRequest.
 */
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/requests/Sending.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

SentRequest HttpMsgReq::SendGetPlayerInfo(int playerId) {
    return SendLocked(GET_PLAYER_INFO, GetPlayerInfoReq{.playerId = playerId});
}

// The callback is stored in the std::any under its exact type, here Action<>, so the reply's
// handler has to cast to that same signature. An Action left empty still makes a std::any that
// holds a value, which means has_value() does not tell whether there is anything to call.
SentRequest HttpMsgReq::SendRefreshPersonalInfo(Action<> action) {
    return SendLocked(REFRESH_PERSONAL_INFO, RefreshPersonalReq{}, std::move(action));
}

// Type 1 marks a nickname edit; the birthday and sign edits use 2 and 3 with the same record and
// message id. Fields that an edit does not name keep the record's defaults, so type tells which
// one counts. Because the id is shared, a birthday edit sent while a nickname edit is pending is
// refused too.
SentRequest HttpMsgReq::SendEditNickNameReq(const std::string& nickName, int price,
                                            Action<const EditPlayerInfoReqDef&> callback) {
    return SendLocked(EDIT_PLAYER_INFO, EditPlayerInfoReqDef{.type = 1, .nickName = nickName, .price = price},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendEditBirthdayReq(int birthday, Action<const EditPlayerInfoReqDef&> callback) {
    return SendLocked(EDIT_PLAYER_INFO, EditPlayerInfoReqDef{.type = 2, .birthday = birthday}, std::move(callback));
}

SentRequest HttpMsgReq::SendEditSignReq(const std::string& personalSign, Action<const EditPlayerInfoReqDef&> callback) {
    return SendLocked(EDIT_PLAYER_INFO, EditPlayerInfoReqDef{.type = 3, .personalSign = personalSign},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendEquipMedal(const List<int>& medalIds, Action<> succCallback) {
    return SendLocked(EQUIP_PLAYER_MEDAL, EquipPlayerMedalReq{.medalIds = medalIds}, std::move(succCallback));
}

SentRequest HttpMsgReq::SendEquipTitle(int title, Action<> succCallback) {
    return SendLocked(EQUIP_PLAYER_TITLE, EquipPlayerTitleReq{.title = title}, std::move(succCallback));
}

SentRequest HttpMsgReq::SendBuyHeadFrameReq(int frameNum, const std::string& cost) {
    return SendLocked(PICTURE_FRAME_BUY, HeadFrameBuyReqDef{.frameNum = frameNum, .cost = cost});
}

// The one unlocked send among the profile requests; buying a frame and setting a head sculpture
// are both locked.
SentRequest HttpMsgReq::SendChangeHeadFrameReq(int frameNum) {
    return SendUnlocked(PICTURE_FRAME_SET, HeadFrameChangeReqDef{.frameNum = frameNum});
}

SentRequest HttpMsgReq::SendBuyHeadSculpture(int headNum, const std::string& cost) {
    return SendLocked(BUY_HEAD_SCULPTURE, BuyHeadSculptureReq{.headNum = headNum, .cost = cost});
}

SentRequest HttpMsgReq::SendSetHeadSculpture(int headNum) {
    return SendLocked(SET_HEAD_SCULPTURE, SetHeadSculptureReq{.headNum = headNum});
}

SentRequest HttpMsgReq::SendGetPlayerLevelUpReward() {
    return SendLocked(GET_PLAYER_LEVEL_UP_REWARD, GetPlayerLevelUpRewardReq{});
}

SentRequest HttpMsgReq::SendGetAchievementReward(int achievementId, int step) {
    return SendLocked(GET_ACHIEVEMENT_NEW_REWARD,
                      GetAchievementNewRewardReq{.achievementId = achievementId, .step = step});
}

SentRequest HttpMsgReq::SendAchievementEquipReq(int achievementNum, int operate) {
    return SendLocked(ACHIEVEMENT_EQUIP, AchievementEquipReqDef{.achievementNum = achievementNum, .operate = operate});
}

SentRequest HttpMsgReq::SendAchievementFollowingOfficialReq(int appType) {
    return SendLocked(ACHIEVEMENT_FOLLOWING_OFFICIAL, AchievementFollowingOfficialReqDef{.appType = appType});
}

SentRequest HttpMsgReq::SendGivesALike(int userId, Action<> callBack) {
    return SendLocked(GIVES_A_LIKE, GivesALikeReq{.likeId = userId}, std::move(callBack));
}

SentRequest HttpMsgReq::SendGetUserLikeReward() {
    return SendLocked(GET_LIKE_REWARD, GetLikeRewardReq{});
}

SentRequest HttpMsgReq::SendGetLikeUserList(int start, int count) {
    return SendLocked(GET_LIKE_USER_LIST, GetUserLikeListReq{.start = start, .count = count});
}

// Following and cancelling have separate message ids, so a pending follow does not by itself cause
// a cancel to be refused.
SentRequest HttpMsgReq::SendFriendFollowReq(int followUserId, Action<int> callBack) {
    return SendLocked(FRIEND_FOLLOW, FriendFollowReq{.followUserId = followUserId}, std::move(callBack));
}

SentRequest HttpMsgReq::SendFriendCancelFollowReq(int followUserId, Action<int> callBack) {
    return SendLocked(FRIEND_CANCEL_FOLLOW, FriendCancelFollowReq{.followUserId = followUserId}, std::move(callBack));
}

SentRequest HttpMsgReq::SendFirendGetListReq(int requestId, int dataType, int page, int count,
                                             Action<const List<UserFriend>&, int> callBack) {
    return SendLocked(FRIEND_GET_LIST,
                      FriendGetListReq{.requestId = requestId, .dataType = dataType, .page = page, .count = count},
                      std::move(callBack));
}

// requireUser is fixed to true here, so callers choose only the ranking, the page and its size.
SentRequest HttpMsgReq::SendGetUserRankInfo(UserRankType rankType, int page, int pageCount) {
    return SendLocked(GET_USER_RANK,
                      GetUserRankReq{.rankType = rankType, .page = page, .pageCount = pageCount, .requireUser = true});
}

} // namespace Zandrel
