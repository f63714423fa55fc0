/*
 * Holds the board tables and the statements that work on them. Comments and replies share one
 * table and differ by `top`, while likes and reports point at entries by id. The functions check
 * no permissions, so a caller must settle who may act before calling them. Through PlayerRows the
 * file also takes part when a player's rows are removed or moved to another player.
 */
#include "standin/service/handlers/social/BoardStore.h"

#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::BoardStore {
namespace {

// AUTOINCREMENT never hands out an id again, so an old id kept by a client cannot come to mean a
// newer message. The paired keys allow one like and one report per player and entry. No foreign
// keys are declared, so whatever deletes entries must clear their likes and reports itself.
const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS board_entries (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL,"
    " author INTEGER NOT NULL, top INTEGER NOT NULL, answers INTEGER NOT NULL, content TEXT NOT NULL,"
    " time INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS board_entries_by_owner ON board_entries (owner, top, time)",
    "CREATE INDEX IF NOT EXISTS board_entries_by_top ON board_entries (top, time)",
    "CREATE TABLE IF NOT EXISTS board_likes (entry INTEGER NOT NULL, liker INTEGER NOT NULL,"
    " PRIMARY KEY (entry, liker))",
    "CREATE TABLE IF NOT EXISTS board_reports (entry INTEGER NOT NULL, reporter INTEGER NOT NULL,"
    " time INTEGER NOT NULL, PRIMARY KEY (entry, reporter))",
});

/// The unlock table's row of the board: unlock type 4 (a function), id 2.
constexpr int FunctionUnlock = 4;
constexpr int BoardFunction = 2;

/// A player's board goes with them, and so does what they wrote on others' boards, each entry with the replies under
/// it as when it is removed; the owners' counts go down with them. Their likes and reports go too.
void RemoveRowsOf(Database& sql, int userId) {
    // Selects the entries on the player's board, those the player wrote anywhere, and the replies
    // under either. If the player wrote comment 7 on another's board and someone replied with 12,
    // both go. One step down is enough, as replies hang only under comments.
    constexpr const char* Gone =
        "(SELECT id FROM board_entries WHERE owner = ?1 OR author = ?1 OR top IN"
        " (SELECT id FROM board_entries WHERE owner = ?1 OR author = ?1))";
    sql.Run(Concat("DELETE FROM board_likes WHERE liker = ?1 OR entry IN ", Gone).c_str(), {userId});
    sql.Run(Concat("DELETE FROM board_reports WHERE reporter = ?1 OR entry IN ", Gone).c_str(), {userId});
    // Has to come last: the two deletes above find their rows through the entries.
    sql.Run(Concat("DELETE FROM board_entries WHERE id IN ", Gone).c_str(), {userId});
}

/// The source's board becomes the target's, and its entries elsewhere are the target's; a like or report of both on
/// one entry stays the target's.
void MoveRowsOf(Database& sql, int from, int to) {
    sql.Run("UPDATE board_entries SET owner = ? WHERE owner = ?", {to, from});
    sql.Run("UPDATE board_entries SET author = ? WHERE author = ?", {to, from});
    // A plain update would break the table's key where both players liked the same entry.
    PlayerRows::MoveKeepingTarget(sql, "board_likes", "liker", from, to);
    PlayerRows::MoveKeepingTarget(sql, "board_reports", "reporter", from, to);
}

const bool s_rows = PlayerRows::Register({.name = "board", .remove = RemoveRowsOf, .move = MoveRowsOf});

// Text that is not a number becomes 0.
int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

} // namespace

std::optional<Entry> Find(Database& sql, int id) {
    // The order of the columns is the order of the indexes below; change both together.
    const std::optional<Database::Row> row =
        sql.Run("SELECT id, owner, author, top, answers, content, time FROM board_entries WHERE id = ?", {id});
    if (!row) return std::nullopt;
    const Database::Row& r = *row;
    return Entry{.id = Number(r[0]),
                 .owner = Number(r[1]),
                 .author = Number(r[2]),
                 .top = Number(r[3]),
                 .answers = Number(r[4]),
                 .content = r[5],
                 .time = Number(r[6])};
}

// The `id` in the given entry is ignored, as the table assigns one. The result is 0 if no row
// comes back.
int Write(Call& call, const Entry& entry) {
    const std::optional<Database::Row> id = call.world.store.Sql().Run(
        "INSERT INTO board_entries (owner, author, top, answers, content, time) VALUES (?, ?, ?, ?, ?, ?)"
        " RETURNING id",
        {entry.owner, entry.author, entry.top, entry.answers, entry.content, entry.time});
    call.changed = true;
    return id ? Number(id->front()) : 0;
}

bool Like(Call& call, int entryId, bool like) {
    Database& sql = call.world.store.Sql();
    const bool had =
        sql.Run("SELECT 1 FROM board_likes WHERE entry = ? AND liker = ?", {entryId, call.account.userId}).has_value();
    // Already in the wanted state: nothing is written and the call is not marked as changed. This
    // also keeps a second like from breaking the table's key.
    if (had == like) return false;
    if (like)
        sql.Run("INSERT INTO board_likes (entry, liker) VALUES (?, ?)", {entryId, call.account.userId});
    else
        sql.Run("DELETE FROM board_likes WHERE entry = ? AND liker = ?", {entryId, call.account.userId});
    call.changed = true;
    return true;
}

void Remove(Call& call, int entryId) {
    Database& sql = call.world.store.Sql();
    // The entries go last, since the first two statements look them up. For a reply, `top = ?1`
    // matches nothing, so it goes alone, and replies that answered it stay.
    const char* statements[] = {
        "DELETE FROM board_likes WHERE entry IN (SELECT id FROM board_entries WHERE id = ?1 OR top = ?1)",
        "DELETE FROM board_reports WHERE entry IN (SELECT id FROM board_entries WHERE id = ?1 OR top = ?1)",
        "DELETE FROM board_entries WHERE id = ?1 OR top = ?1",
    };
    for (const char* statement : statements) sql.Run(statement, {entryId});
    call.changed = true;
}

int CountOn(Database& sql, int owner) {
    const std::optional<Database::Row> row = sql.Run("SELECT COUNT(*) FROM board_entries WHERE owner = ?", {owner});
    return row ? Number(row->front()) : 0;
}

int Longest(const World& world) {
    return ProfileRules::Of(world).Param("board_msg_limit", DefaultLongest);
}

bool Unlocked(const World& world, const Account& account) {
    const std::string folder = Files::Join(Files::FolderOf(world.downloadFolder), "service/tables");
    // The first matching row decides: with an unlock level of 10, level 9 is kept out and level 10
    // let in.
    for (const TableRow& row : ReadTable(folder, "player_level_unlock"))
        if (Number(row.Get("unlocktype")) == FunctionUnlock && Number(row.Get("unlockid")) == BoardFunction)
            return ProfileRules::Of(world).LevelOf(account.profile.level.e) >= Number(row.Get("unlocklevel"));
    // With no row for the board, it is open to everyone.
    return true;
}

} // namespace Zandrel::Service::BoardStore
