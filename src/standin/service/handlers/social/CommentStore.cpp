/*
 * Keeps comments, votes, seen marks and reports in SQLite tables and answers the counts asked of
 * them. Replies are rows of the same table as top comments, told apart by `top`, so one Find and
 * one Write serve both. Functions that change rows for a request also set call.changed, while the
 * plain queries take just the database. Static initialisation registers the tables with the store,
 * and the removing and moving of a player's rows with PlayerRows.
 */
#include "standin/service/handlers/social/CommentStore.h"

#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::CommentStore {
namespace {

// AUTOINCREMENT keeps a deleted comment's id from being given out again, so an old id held by a
// client cannot reach a different comment. The two-column keys allow one vote and one report for
// each player and comment. IF NOT EXISTS leaves an existing table as it is, so a column changed
// here does not change a database already made.
const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS comments (id INTEGER PRIMARY KEY AUTOINCREMENT, edition INTEGER NOT NULL,"
    " language INTEGER NOT NULL, author INTEGER NOT NULL, top INTEGER NOT NULL, answers INTEGER NOT NULL,"
    " content TEXT NOT NULL, time INTEGER NOT NULL, hidden INTEGER NOT NULL, extend TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS comments_by_edition ON comments (edition, top, time)",
    "CREATE INDEX IF NOT EXISTS comments_by_top ON comments (top, time)",
    "CREATE INDEX IF NOT EXISTS comments_by_author ON comments (author, time)",
    "CREATE TABLE IF NOT EXISTS comment_votes (comment INTEGER NOT NULL, voter INTEGER NOT NULL,"
    " vote INTEGER NOT NULL, PRIMARY KEY (comment, voter))",
    "CREATE TABLE IF NOT EXISTS comment_seen (reply INTEGER PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS comment_reports (comment INTEGER NOT NULL, reporter INTEGER NOT NULL,"
    " reason INTEGER NOT NULL, note TEXT NOT NULL, pictures TEXT NOT NULL, day INTEGER NOT NULL,"
    " time INTEGER NOT NULL, PRIMARY KEY (comment, reporter))",
});

/// A player's comments go as one of them is removed: with the replies under them and what joins them, so that the
/// book's count goes down with them. The player's votes and reports on others' comments go too.
void RemoveRowsOf(Database& sql, int userId) {
    // If player 7 wrote top comment 10 and another player's reply 11 stands under it, both go;
    // player 7's reply 12 under someone else's comment goes alone.
    constexpr const char* Gone =
        "(SELECT id FROM comments WHERE author = ?1 OR top IN (SELECT id FROM comments WHERE author = ?1))";
    sql.Run(Concat("DELETE FROM comment_votes WHERE voter = ?1 OR comment IN ", Gone).c_str(), {userId});
    sql.Run(Concat("DELETE FROM comment_seen WHERE reply IN ", Gone).c_str(), {userId});
    sql.Run(Concat("DELETE FROM comment_reports WHERE reporter = ?1 OR comment IN ", Gone).c_str(), {userId});
    // Must be last, because the statements above find their rows through this table.
    sql.Run(Concat("DELETE FROM comments WHERE id IN ", Gone).c_str(), {userId});
}

/// The comments stay where they were written, under the target's name; a vote or report of both on one comment
/// stays the target's.
void MoveRowsOf(Database& sql, int from, int to) {
    // No key of this table holds the author, so a plain update cannot collide; the next two tables
    // have the player in their key.
    sql.Run("UPDATE comments SET author = ? WHERE author = ?", {to, from});
    PlayerRows::MoveKeepingTarget(sql, "comment_votes", "voter", from, to);
    PlayerRows::MoveKeepingTarget(sql, "comment_reports", "reporter", from, to);
}

const bool s_rows = PlayerRows::Register({.name = "comments", .remove = RemoveRowsOf, .move = MoveRowsOf});

int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

// Reads the first column of the first row, or gives 0 with no row; Vote relies on that 0 to mean
// no vote.
int Count(Database& sql, const char* statement, std::initializer_list<Database::Value> values) {
    const std::optional<Database::Row> row = sql.Run(statement, values);
    return row ? Number(row->front()) : 0;
}

// Both parameters are the same player. `reply` is the integer primary key of its table and so
// never NULL; a NULL there would keep NOT IN from matching.
constexpr const char* Unseen =
    "SELECT COUNT(*) FROM comments r JOIN comments c ON r.top = c.id"
    " WHERE c.author = ? AND r.author != ? AND r.id NOT IN (SELECT reply FROM comment_seen)";

} // namespace

// The indexes follow the order of the selected columns, so a change to one must be made in the
// other. Hidden comments are returned too, with their flag set.
std::optional<Row> Find(Database& sql, int id) {
    const std::optional<Database::Row> row = sql.Run(
        "SELECT id, edition, language, author, top, answers, content, time, hidden, extend FROM comments"
        " WHERE id = ?",
        {id});
    if (!row) return std::nullopt;
    const Database::Row& r = *row;
    return Row{.id = Number(r[0]),
               .edition = Number(r[1]),
               .language = Number(r[2]),
               .author = Number(r[3]),
               .top = Number(r[4]),
               .answers = Number(r[5]),
               .content = r[6],
               .time = Number(r[7]),
               .hidden = Number(r[8]) != 0,
               .extend = r[9]};
}

// row.id is ignored, as the database gives the id. Nothing is checked here, so the text, the wait
// and the thread must be checked before the call.
int Write(Call& call, const Row& row) {
    const std::optional<Database::Row> id = call.world.store.Sql().Run(
        "INSERT INTO comments (edition, language, author, top, answers, content, time, hidden, extend)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {row.edition, row.language, row.author, row.top, row.answers, row.content, row.time, row.hidden ? 1 : 0,
         row.extend});
    call.changed = true;
    return id ? Number(id->front()) : 0;
}

bool Vote(Call& call, int commentId, int vote) {
    Database& sql = call.world.store.Sql();
    const int before =
        Count(sql, "SELECT vote FROM comment_votes WHERE comment = ? AND voter = ?", {commentId, call.account.userId});
    // Covers both a repeated vote and the withdrawal of a vote not held.
    if (before == vote) return false;
    if (vote == 0)
        sql.Run("DELETE FROM comment_votes WHERE comment = ? AND voter = ?", {commentId, call.account.userId});
    else
        sql.Run(
            "INSERT INTO comment_votes (comment, voter, vote) VALUES (?, ?, ?)"
            " ON CONFLICT (comment, voter) DO UPDATE SET vote = excluded.vote",
            {commentId, call.account.userId, vote});
    call.changed = true;
    return true;
}

void Remove(Call& call, int commentId) {
    Database& sql = call.world.store.Sql();
    // The comments go last, as the other statements look up their ids. A reply is no row's `top`,
    // so it goes alone, and replies that answered it stay.
    const char* const joined[] = {
        "DELETE FROM comment_votes WHERE comment IN (SELECT id FROM comments WHERE id = ? OR top = ?)",
        "DELETE FROM comment_seen WHERE reply IN (SELECT id FROM comments WHERE id = ? OR top = ?)",
        "DELETE FROM comment_reports WHERE comment IN (SELECT id FROM comments WHERE id = ? OR top = ?)",
        "DELETE FROM comments WHERE id = ? OR top = ?",
    };
    for (const char* statement : joined) sql.Run(statement, {commentId, commentId});
    call.changed = true;
}

int UnseenReplies(Database& sql, int userId) {
    return Count(sql, Unseen, {userId, userId});
}

void MarkSeen(Call& call, int top) {
    Database& sql = call.world.store.Sql();
    const int userId = call.account.userId;
    // The test on c.author ties the marks to the caller, so naming another player's top comment
    // marks nothing. OR IGNORE passes over replies already marked.
    sql.Run(
        "INSERT OR IGNORE INTO comment_seen (reply) SELECT r.id FROM comments r JOIN comments c ON r.top = c.id"
        " WHERE c.author = ? AND r.author != ? AND (? = 0 OR c.id = ?)",
        {userId, userId, top, top});
    // Reading a thread with nothing new in it does not count as a change.
    if (sql.Changes() > 0) call.changed = true;
}

int CountOn(Database& sql, int edition) {
    return Count(sql, "SELECT COUNT(*) FROM comments WHERE edition = ?", {edition});
}

int ReportsOn(Database& sql, int userId, int day) {
    return Count(sql, "SELECT COUNT(*) FROM comment_reports WHERE reporter = ? AND day = ?", {userId, day});
}

int LastWriteTime(Database& sql, int userId) {
    // MAX over no rows is NULL, which COALESCE turns into 0 for a player who has written nothing.
    return Count(sql, "SELECT COALESCE(MAX(time), 0) FROM comments WHERE author = ?", {userId});
}

int SpaceSeconds(const Account& account) {
    // A stored 0 means the default, not no wait: 0 gives 30 seconds, 10 gives 10.
    return account.commentSpaceTimelen > 0 ? account.commentSpaceTimelen : DefaultSpaceSeconds;
}

int ReportsADay(const Account& account) {
    return account.commentReportMaxCount > 0 ? account.commentReportMaxCount : DefaultReportsADay;
}

// Uses the same functions as the handlers' own checks, so the client is told the limits and the
// day's count that apply to it.
void Describe(Call& call, UserInfoResDef& reply) {
    Database& sql = call.world.store.Sql();
    reply.pComment = UnseenReplies(sql, call.account.userId);
    reply.commentSpaceTimelen = SpaceSeconds(call.account);
    reply.commentReportMaxCount = ReportsADay(call.account);
    reply.commentReportCount = ReportsOn(sql, call.account.userId, ProfileStore::DayOf(call.now));
}

} // namespace Zandrel::Service::CommentStore
