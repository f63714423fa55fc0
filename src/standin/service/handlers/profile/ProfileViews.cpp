/*
 * Puts together what is told of a player from the account and the counted rows. Find gets the
 * account, Counted lays fresh numbers over a copy of its profile, and Liker and Card pick their
 * fields from both. Accounts are read or copied here and not changed, so an expired medal vanishes
 * from the answer but stays stored.
 */
#include "standin/service/handlers/profile/ProfileViews.h"

#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/social/BoardStore.h"

namespace Zandrel::Service::ProfileViews {
namespace {

/// Medals are props 5001 on, titles 6001 on; the first of each kind keeps an older number.
bool IsBadge(int propId) {
    return (propId >= 5000 && propId < 7000) || propId == 801 || propId == 901;
}

} // namespace

bool Holds(const Account& account, int propId, int now) {
    return account.propList.Any([&](const DataProp& prop) {
        // A timed prop is judged by its time alone, whatever its number, and is gone at the very
        // second it expires. One usable entry is enough.
        return prop.propId == propId && (prop.expireTime > 0 ? prop.expireTime > now : prop.propNum > 0);
    });
}

// The caller's own account comes from the call, so edits made earlier in the same call show. The
// result is a copy: changing it changes no account.
std::optional<Account> Find(Call& call, int userId) {
    if (userId == call.account.userId) return call.account;
    return userId > 0 ? call.world.store.FindAccount(userId) : std::nullopt;
}

PlayerInfoData Counted(Call& call, const Account& account) {
    Database& sql = call.world.store.Sql();
    const int today = ProfileStore::DayOf(call.now);
    PlayerInfoData info = account.profile.info;
    // Medals and the title are choices that can outlast the prop behind them, so each is checked
    // against what the account holds now.
    info.medal.RemoveIf([&](int medal) { return !Holds(account, medal, call.now); });
    if (info.title > 0 && !Holds(account, info.title, call.now)) info.title = 0;
    info.todayLikeCount = ProfileStore::LikesOn(sql, account.userId, today);
    // The stored amount belongs to likeDiamondDay; on another day it reads as 0 without being
    // reset.
    info.todayLikeDiamond = account.profile.likeDiamondDay == today ? account.profile.info.todayLikeDiamond : 0;
    info.weeklyLikeCount = ProfileStore::LikesSince(sql, account.userId, ProfileStore::MondayOf(today));
    info.likeCount = ProfileStore::LikesEver(sql, account.userId);
    // Here follower means the players this one follows, and fan those who follow them. Swapping
    // the two would turn round the numbers of the replies built from this.
    info.follower = ProfileStore::FollowingCount(sql, account.userId);
    info.fan = ProfileStore::FanCount(sql, account.userId);
    info.boardMsgCount = BoardStore::CountOn(sql, account.userId);
    return info;
}

LikeUserInfo Liker(Call& call, int userId) {
    LikeUserInfo liker{.userId = userId};
    const std::optional<Account> account = Find(call, userId);
    if (!account) return liker;
    // Goes through Counted so that an expired medal or title is not shown beside the liker.
    const PlayerInfoData info = Counted(call, *account);
    liker.nickName = account->nickName;
    liker.playerExp = account->profile.level.e;
    liker.headIcon = account->headIcon;
    liker.headFrame = account->picFrame;
    liker.medals = Json::Write(info.medal);
    liker.personalSign = info.personalSign;
    liker.title = info.title;
    return liker;
}

PlayerInfo Card(Call& call, int userId) {
    const std::optional<Account> account = Find(call, userId);
    // Returns before the queries, so an unknown id gets a card with just the id and exist 0.
    if (!account) return PlayerInfo{.userId = userId, .exist = 0};
    Database& sql = call.world.store.Sql();
    const PlayerInfoData info = Counted(call, *account);
    PlayerInfo card;
    card.userId = userId;
    card.score = info.score;
    card.exist = 1;
    card.nickName = account->nickName;
    card.headFrame = account->picFrame;
    card.headIcon = account->headIcon;
    card.title = info.title;
    card.medal = info.medal;
    card.exp = account->profile.level.e;
    card.personalSign = info.personalSign;
    const AchievementNew& achievements = account->profile.achievements;
    // Steps are keyed by the achievement's id written as text, hence the conversion.
    for (int id : account->profile.equippedAchievements)
        card.achievement.push_back({.id = id, .step = achievements.s.Get(std::to_string(id))});
    // Seen from the caller: 1 means that the caller follows this player. For the caller's own card
    // it is -1.
    card.relation = ProfileStore::Relation(sql, call.account.userId, userId);
    card.followersCount = info.follower;
    card.fansCount = info.fan;
    card.likeCount = info.likeCount;
    card.boardMsgCount = info.boardMsgCount;
    // Liker does not build a card of its own, so the likers of likers are not followed further.
    for (int liker : ProfileStore::LikersOn(sql, userId, ProfileStore::DayOf(call.now), 0, 3))
        card.likeUserInfos.push_back(Liker(call, liker));
    // Asks about today alone, so it turns false again with the next UTC day.
    card.isLikeUser = ProfileStore::HasLiked(sql, call.account.userId, userId, ProfileStore::DayOf(call.now));
    // The outfit last saved, on the figure it was saved for, so that the card stands the player as they dress.
    card.wardrobeName = account->wardrobe.current;
    card.itemList = OutfitOf(account->wardrobe);
    return card;
}

List<int> OutfitOf(const WardrobeState& wardrobe) {
    List<int> ids;
    // The outfit is stored as JSON text under the wardrobe's current key. A missing outfit,
    // unreadable text or a value that is not an array gives an empty list, and elements that are
    // not integers are skipped.
    if (const std::string* outfit = wardrobe.outfits.Find(wardrobe.current))
        if (const std::optional<Json> list = Json::TryParse(*outfit); list && list->IsArray())
            for (int i = 0; i < list->Count(); ++i)
                if ((*list)[i].Type() == Json::EType::Integer) ids.push_back(int((*list)[i].AsInt64()));
    return ids;
}

List<DataProp> BadgesOf(const Account& account, int now) {
    List<DataProp> badges;
    // An expireTime of 0 or less means no end. Unlike Holds, this does not look at propNum.
    for (const DataProp& prop : account.propList)
        if (IsBadge(prop.propId) && (prop.expireTime <= 0 || prop.expireTime > now)) badges.push_back(prop);
    return badges;
}

} // namespace Zandrel::Service::ProfileViews
