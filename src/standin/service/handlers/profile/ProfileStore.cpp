/*
 * Keeps follows, likes and closet scores as rows and answers questions about them with SQL. Follow
 * and Like lean on the primary keys to drop duplicates, then report whether a row was really
 * added. Boards and places are separate queries that must sort alike, or a player's place would
 * not match the board. Removal and moving of a player's rows are registered with PlayerRows, so a
 * new table here needs its part in both.
 */
#include "standin/service/handlers/profile/ProfileStore.h"

#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::ProfileStore {
namespace {

constexpr int DaysInAWeek = 7;
/// The clock's first day was a Thursday.
constexpr int DaysFromMondayToTheEpoch = 3;

// The keys carry rules: one follow for each ordered pair, and one like for each pair and day. The
// likes key begins with the liked player and the day, which also serves the counts by day.
const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS follows (follower INTEGER NOT NULL, followee INTEGER NOT NULL, time INTEGER NOT NULL,"
    " PRIMARY KEY (follower, followee))",
    "CREATE INDEX IF NOT EXISTS follows_by_followee ON follows (followee, time)",
    "CREATE TABLE IF NOT EXISTS likes (liker INTEGER NOT NULL, liked INTEGER NOT NULL, day INTEGER NOT NULL,"
    " time INTEGER NOT NULL, PRIMARY KEY (liked, day, liker))",
    "CREATE TABLE IF NOT EXISTS closet_scores (user INTEGER PRIMARY KEY, score INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS closet_scores_by_score ON closet_scores (score DESC, user)",
});

/// Follows and likes go both ways, so that the others' follower and like counts go down; the closet leaves the board.
void RemoveRowsOf(Database& sql, int userId) {
    // Both places use ?1, so a single bound value fills them.
    sql.Run("DELETE FROM follows WHERE follower = ?1 OR followee = ?1", {userId});
    sql.Run("DELETE FROM likes WHERE liker = ?1 OR liked = ?1", {userId});
    sql.Run("DELETE FROM closet_scores WHERE user = ?", {userId});
}

/// The source's follows and likes become the target's, but none of the target on itself; the closet on the board is
/// the moved game's.
void MoveRowsOf(Database& sql, int from, int to) {
    // A player can stand on either side of a row, so both columns are moved. Rows joining a player
    // to themselves are deleted after that: moving 7 to 9 turns "7 follows 9" into "9 follows 9".
    for (const char* column : {"follower", "followee"}) PlayerRows::MoveKeepingTarget(sql, "follows", column, from, to);
    sql.Run("DELETE FROM follows WHERE follower = followee");
    for (const char* column : {"liker", "liked"}) PlayerRows::MoveKeepingTarget(sql, "likes", column, from, to);
    sql.Run("DELETE FROM likes WHERE liker = liked");
    PlayerRows::MoveReplacingTarget(sql, "closet_scores", "user", from, to);
}

const bool s_rows = PlayerRows::Register({.name = "profile", .remove = RemoveRowsOf, .move = MoveRowsOf});

// Expects the user id in the first column and the score in the second, so the board queries must
// select them in that order.
Places PlacesOf(const List<Database::Row>& rows) {
    Places places;
    for (const Database::Row& row : rows)
        places.emplace_back(Numbers::ParseInt(row[0]).value_or(0), Numbers::ParseInt(row[1]).value_or(0));
    return places;
}

// The statement must give its number in the first column; no row counts as 0.
int Count(Database& sql, const char* statement, std::initializer_list<Database::Value> values) {
    const std::optional<Database::Row> row = sql.Run(statement, values);
    return row ? Numbers::ParseInt(row->front()).value_or(0) : 0;
}

List<int> Ids(const List<Database::Row>& rows) {
    List<int> ids;
    for (const Database::Row& row : rows) ids.push_back(Numbers::ParseInt(row.front()).value_or(0));
    return ids;
}

bool Follows(Database& sql, int follower, int followee) {
    return sql.Run("SELECT 1 FROM follows WHERE follower = ? AND followee = ?", {follower, followee}).has_value();
}

} // namespace

// The two directions are separate bits, so a mutual follow is 1 | 2 = 3, and -1 stays apart from
// all of these.
int Relation(Database& sql, int viewer, int other) {
    if (viewer == other) return -1;
    return (Follows(sql, viewer, other) ? 1 : 0) | (Follows(sql, other, viewer) ? 2 : 0);
}

// Following again keeps the first row and its time, so the player does not move up the list.
bool Follow(Call& call, int followee) {
    Database& sql = call.world.store.Sql();
    sql.Run("INSERT OR IGNORE INTO follows (follower, followee, time) VALUES (?, ?, ?)",
            {call.account.userId, followee, call.now});
    // Must be read before another statement changes rows, as it tells of the latest change alone.
    const bool changed = sql.Changes() > 0;
    // Joined with the earlier value, so a follow that changed nothing does not clear a change made
    // before in the same call.
    call.changed = call.changed || changed;
    return changed;
}

// Removes the time along with the row, so a later follow counts as new and is listed first.
bool Unfollow(Call& call, int followee) {
    Database& sql = call.world.store.Sql();
    sql.Run("DELETE FROM follows WHERE follower = ? AND followee = ?", {call.account.userId, followee});
    const bool changed = sql.Changes() > 0;
    call.changed = call.changed || changed;
    return changed;
}

int FollowingCount(Database& sql, int userId) {
    return Count(sql, "SELECT COUNT(*) FROM follows WHERE follower = ?", {userId});
}

int FanCount(Database& sql, int userId) {
    return Count(sql, "SELECT COUNT(*) FROM follows WHERE followee = ?", {userId});
}

List<int> Page(Database& sql, int userId, EList list, int page, int count) {
    // Page 3 of 20 skips 40 rows, and a page below 1 is read as the first. The product is 64-bit
    // because two ints can pass an int.
    const int64_t skip = int64_t{std::max(page, 1) - 1} * std::max(count, 0);
    if (list == EList::Following)
        return Ids(
            sql.All("SELECT followee FROM follows WHERE follower = ? ORDER BY time DESC, followee LIMIT ? OFFSET ?",
                    {userId, count, skip}));
    // The id as second sort key settles equal times, so that rows do not change places between
    // pages.
    return Ids(sql.All("SELECT follower FROM follows WHERE followee = ? ORDER BY time DESC, follower LIMIT ? OFFSET ?",
                       {userId, count, skip}));
}

int DayOf(int time) {
    return time / DaySeconds;
}

// Day 0, a Thursday, gives -3, the Monday before it. Day 4 is a Monday and gives itself, as (4 +
// 3) % 7 is 0; day 10, the Sunday after, gives 4 too.
int MondayOf(int day) {
    return day - (day + DaysFromMondayToTheEpoch) % DaysInAWeek;
}

// The day is part of the key, so the same player can be liked again once the next UTC day begins.
bool Like(Call& call, int likedId) {
    Database& sql = call.world.store.Sql();
    sql.Run("INSERT OR IGNORE INTO likes (liker, liked, day, time) VALUES (?, ?, ?, ?)",
            {call.account.userId, likedId, DayOf(call.now), call.now});
    const bool changed = sql.Changes() > 0;
    call.changed = call.changed || changed;
    return changed;
}

int LikesOn(Database& sql, int userId, int day) {
    return Count(sql, "SELECT COUNT(*) FROM likes WHERE liked = ? AND day = ?", {userId, day});
}

// Includes the given day and has no upper end; with a Monday it counts the week so far.
int LikesSince(Database& sql, int userId, int day) {
    return Count(sql, "SELECT COUNT(*) FROM likes WHERE liked = ? AND day >= ?", {userId, day});
}

int LikesEver(Database& sql, int userId) {
    return Count(sql, "SELECT COUNT(*) FROM likes WHERE liked = ?", {userId});
}

bool HasLiked(Database& sql, int liker, int liked, int day) {
    return sql.Run("SELECT 1 FROM likes WHERE liker = ? AND liked = ? AND day = ?", {liker, liked, day}).has_value();
}

List<int> LikersOn(Database& sql, int userId, int day, int start, int count) {
    // SQLite takes a negative LIMIT as no limit, so the count is raised to 0 and such a request
    // gives an empty list.
    return Ids(sql.All("SELECT liker FROM likes WHERE liked = ? AND day = ? ORDER BY time DESC, liker LIMIT ? OFFSET ?",
                       {userId, day, std::max(count, 0), std::max(start, 0)}));
}

// The new score replaces the old one even when it is lower. A score of 0 keeps its row, but the
// board and the places pass over it.
void SetClosetScore(Database& sql, int userId, int score) {
    sql.Run(
        "INSERT INTO closet_scores (user, score) VALUES (?, ?) ON CONFLICT (user) DO UPDATE SET score = excluded.score",
        {userId, score});
}

Places ClosetBoard(Database& sql, int start, int count) {
    return PlacesOf(
        sql.All("SELECT user, score FROM closet_scores WHERE score > 0 ORDER BY score DESC, user LIMIT ? OFFSET ?",
                {count, start}));
}

// Groups exist only for players with a like since that day, so the rows need no test for a score
// above 0.
Places WeeklyLikeBoard(Database& sql, int monday, int start, int count) {
    return PlacesOf(
        sql.All("SELECT liked, COUNT(*) AS likes FROM likes WHERE day >= ? GROUP BY liked"
                " ORDER BY likes DESC, liked LIMIT ? OFFSET ?",
                {monday, count, start}));
}

// The place is the number of players ahead, by the board's own order. With one score of 80 and
// users 4 and 9 both at 50, user 4 gets 1 and user 9 gets 2.
int ClosetPlace(Database& sql, int userId) {
    const std::optional<Database::Row> mine =
        sql.Run("SELECT score FROM closet_scores WHERE user = ? AND score > 0", {userId});
    if (!mine) return -1;
    const int score = Numbers::ParseInt(mine->front()).value_or(0);
    return Count(sql, "SELECT COUNT(*) FROM closet_scores WHERE score > ? OR (score = ? AND user < ?)",
                 {score, score, userId});
}

// Counts the players ahead as ClosetPlace does, over the week's sums. Pass the same Monday as to
// WeeklyLikeBoard, or the two will disagree.
int WeeklyLikePlace(Database& sql, int userId, int monday) {
    const int likes = LikesSince(sql, userId, monday);
    if (likes < 1) return -1;
    return Count(sql,
                 "SELECT COUNT(*) FROM (SELECT liked, COUNT(*) AS n FROM likes WHERE day >= ? GROUP BY liked)"
                 " WHERE n > ? OR (n = ? AND liked < ?)",
                 {monday, likes, likes, userId});
}

} // namespace Zandrel::Service::ProfileStore
