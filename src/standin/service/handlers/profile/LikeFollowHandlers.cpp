/*
 * Serves likes, follows and the two leaderboards. ProfileStore keeps the likes and follows, and
 * ProfileViews::Liker supplies the public look of a player for lists and boards. Likes lead to a
 * daily diamond payment, whose paid part is tracked in the player's own profile together with its
 * day. List sizes asked by the client are bounded before they reach the store.
 */
#include "game/net/records/social/FriendRecords.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/profile/ProfileViews.h"

namespace Zandrel::Service {
namespace {

// Sent as the reply's code instead of a refusal, so that the reply can still carry today's counts.
constexpr int NothingToClaim = 210;
constexpr int DefaultMaxLikeDiamonds = 10;
constexpr int LongestPage = 50;

/// Another player, who exists.
Account Other(Call& call, int userId, const Refusal& ownSelf) {
    // The caller brings the refusal, so that it names the action that was tried.
    if (userId == call.account.userId) throw ownSelf;
    // Ids of 0 or less are not looked up.
    std::optional<Account> other = userId > 0 ? call.world.store.FindAccount(userId) : std::nullopt;
    if (!other) throw Refusal("This player is no longer here.");
    return std::move(*other);
}

GivesALikeRes GiveLike(Call& call, const GivesALikeReq& request) {
    // The account returned is not needed; the call is made for its checks.
    Other(call, request.likeId, Refusal("You cannot like yourself."));
    // Experience follows only when the store reports true for this like.
    if (ProfileStore::Like(call, request.likeId)) AddExperience(call, EExpKind::Like, 1);
    return {};
}

GetLikeRewardRes PayLikes(Call& call, const GetLikeRewardReq&) {
    ProfileState& profile = call.account.profile;
    const int today = ProfileStore::DayOf(call.now);
    // The paid amount belongs to one day. It must be reset before `due` is reckoned, or
    // yesterday's payment would be taken off today's.
    if (profile.likeDiamondDay != today) {
        profile.likeDiamondDay = today;
        profile.info.todayLikeDiamond = 0;
    }
    const int likes = ProfileStore::LikesOn(call.world.store.Sql(), call.account.userId, today);
    const int most = ProfileRules::Of(call.world).Param("max_like_count", DefaultMaxLikeDiamonds);
    // Pays only the difference, so it can be claimed several times a day: with 14 likes, a limit
    // of 10 and 6 paid already, 4 are due, and after that nothing more today.
    const int due = std::min(likes, most) - profile.info.todayLikeDiamond;
    GetLikeRewardRes reply{.todayLikeDiamond = profile.info.todayLikeDiamond, .todayLikeCount = likes};
    if (due <= 0) {
        reply.code = NothingToClaim;
        reply.errorMsg = call.InLanguage("The diamonds of today's likes are claimed already.");
        return reply;
    }
    reply.reward = Wallet::Grant(call, Format("{},{}", int(Wallet::Diamond), due));
    profile.info.todayLikeDiamond += due;
    // The reply was filled before the payment, so its amount is renewed here.
    reply.todayLikeDiamond = profile.info.todayLikeDiamond;
    return reply;
}

GetUserLikeListRes ListLikers(Call& call, const GetUserLikeListReq& request) {
    GetUserLikeListRes reply;
    const int today = ProfileStore::DayOf(call.now);
    // A negative count gives an empty page, and one above 50 gives 50.
    const int count = std::clamp(request.count, 0, LongestPage);
    for (int liker : ProfileStore::LikersOn(call.world.store.Sql(), call.account.userId, today, request.start, count))
        reply.userList.push_back(ProfileViews::Liker(call, liker));
    const PlayerInfoData info = ProfileViews::Counted(call, call.account);
    reply.todayLikeCount = info.todayLikeCount;
    reply.todayLikeDiamond = info.todayLikeDiamond;
    return reply;
}

FriendFollowRes Follow(Call& call, const FriendFollowReq& request) {
    Other(call, request.followUserId, Refusal("You cannot follow yourself."));
    ProfileStore::Follow(call, request.followUserId);
    return {};
}

FriendCancelFollowRes Unfollow(Call& call, const FriendCancelFollowReq& request) {
    // Unlike Follow, this does not ask whether the other player still exists, so a player who is
    // gone can be unfollowed too.
    if (request.followUserId == call.account.userId) throw Refusal("You cannot unfollow yourself.");
    ProfileStore::Unfollow(call, request.followUserId);
    return {};
}

UserFriend FriendOf(Call& call, int userId) {
    const LikeUserInfo liker = ProfileViews::Liker(call, userId);
    UserFriend user{.userId = userId,
                    .nickName = liker.nickName,
                    .headFrame = liker.headFrame,
                    .headIcon = liker.headIcon,
                    .title = liker.title,
                    .exp = liker.playerExp,
                    .personalSign = liker.personalSign};
    // Empty text is not valid JSON, so it is read as an empty list.
    user.medal = Json::Read<List<int>>(liker.medals.empty() ? "[]" : liker.medals);
    // The relation is to the caller, also when the list shown belongs to another player.
    user.relation = ProfileStore::Relation(call.world.store.Sql(), call.account.userId, userId);
    return user;
}

FriendGetListRes ListFriends(Call& call, const FriendGetListReq& request) {
    // An id of 0 or less means the caller's own list.
    const int owner = request.requestId > 0 ? request.requestId : call.account.userId;
    const auto list = static_cast<ProfileStore::EList>(request.dataType);
    // The cast accepts any number the client sends, so the value is checked before it reaches the
    // store.
    if (list != ProfileStore::EList::Following && list != ProfileStore::EList::Fans)
        throw Refusal("There is no such list.");
    Database& sql = call.world.store.Sql();
    FriendGetListRes reply;
    for (int userId : ProfileStore::Page(sql, owner, list, request.page, std::clamp(request.count, 0, LongestPage)))
        reply.userList.push_back(FriendOf(call, userId));
    reply.follow = ProfileStore::FollowingCount(sql, owner);
    reply.fan = ProfileStore::FanCount(sql, owner);
    return reply;
}

constexpr int MostPlaces = 200;

/// 1 by closet score, 2 by the likes since Monday 00:00 UTC; the first 200 places.
GetUserRankRes TellBoard(Call& call, const GetUserRankReq& request) {
    Database& sql = call.world.store.Sql();
    const int monday = ProfileStore::MondayOf(ProfileStore::DayOf(call.now));
    const int count = std::clamp(request.pageCount, 0, LongestPage);
    const int start = std::max(request.page, 0) * count;
    // Pages count from 0 here. With 30 to a page, page 6 starts at 180 and is cut to 20 places;
    // page 7 starts at 210 and gets none.
    const int within = std::clamp(MostPlaces - start, 0, count);
    GetUserRankRes reply;
    int place = -1;
    ProfileStore::Places places;
    if (request.rankType == UserRankType::Wardrobe) {
        places = ProfileStore::ClosetBoard(sql, start, within);
        place = ProfileStore::ClosetPlace(sql, call.account.userId);
        reply.userScore = call.account.profile.info.score;
    } else if (request.rankType == UserRankType::Like) {
        places = ProfileStore::WeeklyLikeBoard(sql, monday, start, within);
        place = ProfileStore::WeeklyLikePlace(sql, call.account.userId, monday);
        reply.userScore = ProfileStore::LikesSince(sql, call.account.userId, monday);
    } else {
        throw Refusal("There is no such board.");
    }
    for (const auto& [userId, score] : places) {
        const LikeUserInfo player = ProfileViews::Liker(call, userId);
        reply.rankList.push_back({.userId = userId,
                                  .score = score,
                                  .headIcon = player.headIcon,
                                  .headFrame = player.headFrame,
                                  .nickName = player.nickName});
    }
    // A place beyond the board is told as -1, the same as when the request did not ask for it.
    reply.userRank = request.requireUser && place < MostPlaces ? place : -1;
    return reply;
}

const bool s_registeredLikeFollowHandlers = Handler::Register({
    {HttpMsgId::GIVES_A_LIKE, GiveLike},
    {HttpMsgId::GET_LIKE_REWARD, PayLikes},
    {HttpMsgId::GET_LIKE_USER_LIST, ListLikers},
    {HttpMsgId::FRIEND_FOLLOW, Follow},
    {HttpMsgId::FRIEND_CANCEL_FOLLOW, Unfollow},
    {HttpMsgId::FRIEND_GET_LIST, ListFriends},
    {HttpMsgId::GET_USER_RANK, TellBoard},
});

} // namespace
} // namespace Zandrel::Service
