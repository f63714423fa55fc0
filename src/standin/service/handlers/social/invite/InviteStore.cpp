#include "standin/service/handlers/social/invite/InviteStore.h"

#include "engine/io/Crypto.h"
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::InviteStore {
namespace {

/// Capitals and digits that cannot be taken for one another: no I, O, 0 or 1.
constexpr std::string_view CodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS invite_codes (user INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS invite_links (friend INTEGER PRIMARY KEY, inviter INTEGER NOT NULL,"
    " time INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS invite_links_by_inviter ON invite_links (inviter, time)",
    "CREATE TABLE IF NOT EXISTS invite_claims (user INTEGER NOT NULL, kind INTEGER NOT NULL, row INTEGER NOT NULL,"
    " times INTEGER NOT NULL, PRIMARY KEY (user, kind, row))",
    "CREATE TABLE IF NOT EXISTS invite_marks (user INTEGER PRIMARY KEY, seenUpTo INTEGER NOT NULL)",
});

void Remove(Database& sql, int userId) {
    sql.Run("DELETE FROM invite_codes WHERE user = ?", {userId});
    sql.Run("DELETE FROM invite_links WHERE friend = ? OR inviter = ?", {userId, userId});
    sql.Run("DELETE FROM invite_claims WHERE user = ?", {userId});
    sql.Run("DELETE FROM invite_marks WHERE user = ?", {userId});
}

/// The target keeps its own code and claims where it has them; the source's friends become its friends.
void Move(Database& sql, int from, int to) {
    sql.Run("DELETE FROM invite_codes WHERE user = ? AND EXISTS (SELECT 1 FROM invite_codes WHERE user = ?)",
            {from, to});
    sql.Run("UPDATE invite_codes SET user = ? WHERE user = ?", {to, from});
    sql.Run("DELETE FROM invite_links WHERE friend = ? AND inviter = ?", {to, from});
    sql.Run("UPDATE invite_links SET inviter = ? WHERE inviter = ?", {to, from});
    sql.Run("DELETE FROM invite_links WHERE friend = ? AND EXISTS (SELECT 1 FROM invite_links WHERE friend = ?)",
            {from, to});
    sql.Run("UPDATE invite_links SET friend = ? WHERE friend = ?", {to, from});
    sql.Run("DELETE FROM invite_links WHERE friend = inviter");
    sql.Run(
        "INSERT OR IGNORE INTO invite_claims (user, kind, row, times) SELECT ?, kind, row, times FROM invite_claims"
        " WHERE user = ?",
        {to, from});
    sql.Run("DELETE FROM invite_claims WHERE user = ?", {from});
    sql.Run("DELETE FROM invite_marks WHERE user = ?", {from});
}

const bool s_rows = PlayerRows::Register({.name = "invites", .remove = Remove, .move = Move});

int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

int NumberOf(const std::optional<Database::Row>& row) {
    return row ? Number(row->front()) : 0;
}

std::string NewCode() {
    const std::string bytes = Crypto::RandomBytes(CodeLength);
    std::string code;
    for (const char byte : bytes) code += CodeLetters[static_cast<unsigned char>(byte) % CodeLetters.size()];
    return code;
}

/// Chapters the player has read to the end, over all stories.
int FinishedChapters(const Account& account) {
    int chapters = 0;
    for (const auto& [id, reading] : account.books) chapters += std::max(reading.curChapterId - 1, 0);
    return chapters;
}

} // namespace

std::string CodeOf(Call& call) {
    Database& sql = call.world.store.Sql();
    const int userId = call.account.userId;
    if (const auto row = sql.Run("SELECT code FROM invite_codes WHERE user = ?", {userId})) return row->front();
    std::string code = NewCode();
    while (OwnerOfCode(sql, code) != 0) code = NewCode();
    sql.Run("INSERT INTO invite_codes (user, code) VALUES (?, ?)", {userId, code});
    call.changed = true;
    return code;
}

int OwnerOfCode(Database& sql, std::string_view code) {
    return NumberOf(sql.Run("SELECT user FROM invite_codes WHERE code = ?", {code}));
}

void Link(Database& sql, int inviterId, int friendId, int time) {
    sql.Run("INSERT INTO invite_links (friend, inviter, time) VALUES (?, ?, ?)", {friendId, inviterId, time});
}

int InviterOf(Database& sql, int friendId) {
    return NumberOf(sql.Run("SELECT inviter FROM invite_links WHERE friend = ?", {friendId}));
}

List<Friend> FriendsOf(Database& sql, int inviterId) {
    List<Friend> friends;
    for (const Database::Row& row :
         sql.All("SELECT l.friend, l.time FROM invite_links l JOIN accounts a ON a.id = l.friend"
                 " WHERE l.inviter = ? ORDER BY l.time, l.friend",
                 {inviterId}))
        friends.push_back({.userId = Number(row[0]), .time = Number(row[1])});
    return friends;
}

int NewFriends(Database& sql, int inviterId) {
    return NumberOf(
        sql.Run("SELECT COUNT(*) FROM invite_links l JOIN accounts a ON a.id = l.friend WHERE l.inviter = ?"
                " AND l.time > COALESCE((SELECT seenUpTo FROM invite_marks WHERE user = ?), -1)",
                {inviterId, inviterId}));
}

void MarkFriendsSeen(Call& call, const List<Friend>& friends) {
    int newest = -1;
    for (const Friend& one : friends) newest = std::max(newest, one.time);
    if (NewFriends(call.world.store.Sql(), call.account.userId) == 0) return;
    call.world.store.Sql().Run(
        "INSERT INTO invite_marks (user, seenUpTo) VALUES (?, ?)"
        " ON CONFLICT (user) DO UPDATE SET seenUpTo = excluded.seenUpTo",
        {call.account.userId, newest});
    call.changed = true;
}

int Claimed(Database& sql, int userId, EReward kind, int rowId) {
    return NumberOf(
        sql.Run("SELECT times FROM invite_claims WHERE user = ? AND kind = ? AND row = ?", {userId, int(kind), rowId}));
}

void SetClaimed(Database& sql, int userId, EReward kind, int rowId, int times) {
    sql.Run(
        "INSERT INTO invite_claims (user, kind, row, times) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (user, kind, row) DO UPDATE SET times = excluded.times",
        {userId, int(kind), rowId, times});
}

int Earned(Call& call, const List<Friend>& friends, int type, int parma) {
    int earned = 0;
    if (type == 1) earned = friends.Count();
    if (type == 2)
        for (const Friend& one : friends)
            if (const auto account = call.world.store.FindAccount(one.userId);
                account && FinishedChapters(*account) >= parma)
                ++earned;
    return std::min(earned, MostTaskClaims);
}

int Waiting(Call& call) {
    Database& sql = call.world.store.Sql();
    const int userId = call.account.userId;
    const List<Friend> friends = FriendsOf(sql, userId);
    int waiting = 0;
    for (const Row& row : ReadTable(call.world.tablesFolder, "invite")) {
        const int id = Number(row.Get("id"));
        if (friends.Count() >= Number(row.Get("parma")) && Claimed(sql, userId, EReward::Milestone, id) == 0) ++waiting;
    }
    for (const Row& row : ReadTable(call.world.tablesFolder, "invite_task")) {
        const int earned = Earned(call, friends, Number(row.Get("type")), Number(row.Get("parma")));
        waiting += std::max(earned - Claimed(sql, userId, EReward::Task, Number(row.Get("id"))), 0);
    }
    return waiting;
}

void Describe(Call& call, UserInfoResDef& reply) {
    reply.inviteCount = FriendsOf(call.world.store.Sql(), call.account.userId).Count();
    DescribeCounters(call, reply);
}

} // namespace Zandrel::Service::InviteStore
