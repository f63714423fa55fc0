#pragma once

#include "standin/service/handlers/Handler.h"

/// Follows and likes, which join players, in tables of their own. Counts are queried, never kept.
namespace Zandrel::Service::ProfileStore {

/// How the viewer and the other player are joined: -1 the same player, else 1 the viewer follows, 2 the other
/// follows the viewer, 3 both, 0 neither.
int Relation(Database& sql, int viewer, int other);
/// Tells whether a row was added or removed.
bool Follow(Call& call, int followee);
bool Unfollow(Call& call, int followee);
/// The players that the user follows, and those that follow the user.
int FollowingCount(Database& sql, int userId);
int FanCount(Database& sql, int userId);
enum class EList { Following = 1, Fans = 2 };
/// One page, counted from 1, newest first.
List<int> Page(Database& sql, int userId, EList list, int page, int count);

/// The UTC day of a time, as days since 1970.
int DayOf(int time);
/// The day of the Monday of that day's week.
int MondayOf(int day);
/// Tells whether the like is new: one a day for each pair.
bool Like(Call& call, int likedId);
int LikesOn(Database& sql, int userId, int day);
int LikesSince(Database& sql, int userId, int day);
int LikesEver(Database& sql, int userId);
bool HasLiked(Database& sql, int liker, int liked, int day);
/// The day's likers of the user, newest first.
List<int> LikersOn(Database& sql, int userId, int day, int start, int count);

/// The closet scores, kept beside the accounts for the board.
void SetClosetScore(Database& sql, int userId, int score);
/// A board's places as user id and score, best first, ties by user id; only scores above 0.
using Places = List<std::pair<int, int>>;
Places ClosetBoard(Database& sql, int start, int count);
Places WeeklyLikeBoard(Database& sql, int monday, int start, int count);
/// The user's place counted from 0 on the whole board, or -1 without a score.
int ClosetPlace(Database& sql, int userId);
int WeeklyLikePlace(Database& sql, int userId, int monday);

} // namespace Zandrel::Service::ProfileStore
