/*
 * Stores mails and notifications in one table, told apart by msgType, and answers what is live,
 * claimable or new for an owner. The Live condition is shared by the list, the claim check and
 * both counts, so they agree on what has expired. A mail leaves the live set through Close, which
 * follows a successful Claimable. Notifications are not closed that way; MarkListed records the
 * highest id listed, and NewNotifications counts the live ones above it.
 */
#include "standin/service/handlers/social/MailStore.h"

#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::MailStore {
namespace {

// AUTOINCREMENT keeps an id from being used again after a delete, so a higher id is a later row.
// The listedUpTo mark depends on this.
const bool s_tables = Store::AddTables({
    "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL,"
    " msgType INTEGER NOT NULL, sendNickName TEXT NOT NULL, sendIconUrl TEXT NOT NULL, content TEXT NOT NULL,"
    " sendDate INTEGER NOT NULL, awardStr TEXT NOT NULL, InfoImgUrl TEXT NOT NULL, InfoType INTEGER NOT NULL,"
    " InfoLink TEXT NOT NULL, expireDate INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS mails_by_owner ON mails (owner, claimed)",
    "CREATE TABLE IF NOT EXISTS mail_marks (owner INTEGER PRIMARY KEY, listedUpTo INTEGER NOT NULL)",
});

const bool s_rows = PlayerRows::Register({
    .name = "mails",
    .remove =
        [](Database& sql, int userId) {
            sql.Run("DELETE FROM mails WHERE owner = ?", {userId});
            sql.Run("DELETE FROM mail_marks WHERE owner = ?", {userId});
        },
    .move =
        [](Database& sql, int from, int to) {
            sql.Run("UPDATE mails SET owner = ? WHERE owner = ?", {to, from});
            // The target keeps its own mark, and moved notifications are judged new or old by it.
            sql.Run("DELETE FROM mail_marks WHERE owner = ?", {from});
        },
});

// FromRow reads these columns by position, so a change in their order must be made there too.
constexpr const char* Columns =
    "id, msgType, sendNickName, sendIconUrl, content, sendDate, awardStr, InfoImgUrl,"
    " InfoType, InfoLink, expireDate";
/// Unclaimed and unexpired, by the service's clock.
constexpr const char* Live = "owner = ? AND claimed = 0 AND (expireDate = 0 OR expireDate > ?)";

int Number(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

MailInfo FromRow(const Database::Row& r) {
    return {.sendNickName = r[2],
            .sendIconUrl = r[3],
            .content = r[4],
            .sendDate = Number(r[5]),
            .id = Number(r[0]),
            .awardStr = r[6],
            .msgType = Number(r[1]),
            .InfoImgUrl = r[7],
            .InfoType = Number(r[8]),
            .InfoLink = r[9],
            .expireDate = Number(r[10])};
}

// A missing row gives 0, as for a player who has no mark yet.
int Count(Database& sql, const std::string& statement, std::initializer_list<Database::Value> values) {
    const std::optional<Database::Row> row = sql.Run(statement.c_str(), values);
    return row ? Number(row->front()) : 0;
}

} // namespace

// The id inside the given mail is ignored, since the table assigns one, and claimed starts at its
// default of 0. The result is 0 if no row comes back.
int Add(Database& sql, int owner, const MailInfo& mail) {
    const std::optional<Database::Row> id = sql.Run(
        "INSERT INTO mails (owner, msgType, sendNickName, sendIconUrl, content, sendDate, awardStr, InfoImgUrl,"
        " InfoType, InfoLink, expireDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {owner, mail.msgType, mail.sendNickName, mail.sendIconUrl, mail.content, mail.sendDate, mail.awardStr,
         mail.InfoImgUrl, mail.InfoType, mail.InfoLink, mail.expireDate});
    return id ? Number(id->front()) : 0;
}

List<MailInfo> LiveOf(Database& sql, int owner, int now) {
    // Live brings two placeholders, so owner and now are bound together, in that order, wherever
    // it stands in a statement. A mail with expireDate 500 is listed at 499 but no longer at 500;
    // one with 0 does not expire.
    const std::string statement =
        Concat("SELECT ", Columns, " FROM mails WHERE ", Live, " ORDER BY sendDate DESC, id DESC LIMIT ?");
    List<MailInfo> mails;
    for (const Database::Row& row : sql.All(statement.c_str(), {owner, now, LongestList}))
        mails.push_back(FromRow(row));
    return mails;
}

// One query tests everything, so an unknown id, another player's mail, a notification and a
// claimed or expired mail all get the same refusal.
MailInfo Claimable(Database& sql, int owner, int id, int now) {
    const std::string statement = Concat("SELECT ", Columns, " FROM mails WHERE id = ? AND msgType = ? AND ", Live);
    const std::optional<Database::Row> row = sql.Run(statement.c_str(), {id, MailType, owner, now});
    if (!row) throw Refusal(Format("Mail {} is not yours to claim, or has been claimed or has expired.", id));
    return FromRow(*row);
}

// Checks neither owner nor state, so the id must have passed Claimable first.
void Close(Call& call, int id) {
    call.world.store.Sql().Run("UPDATE mails SET claimed = 1 WHERE id = ?", {id});
    call.changed = true;
}

// The mark only moves forward. With a mark of 12 and notifications 9 and 15 in the list it becomes
// 15; a list holding only mails leaves newest at 0 and writes nothing.
void MarkListed(Call& call, const List<MailInfo>& listed) {
    int newest = 0;
    for (const MailInfo& mail : listed)
        if (mail.msgType == NotificationType) newest = std::max(newest, mail.id);
    Database& sql = call.world.store.Sql();
    const int before = Count(sql, "SELECT listedUpTo FROM mail_marks WHERE owner = ?", {call.account.userId});
    if (newest <= before) return;
    sql.Run(
        "INSERT INTO mail_marks (owner, listedUpTo) VALUES (?, ?)"
        " ON CONFLICT (owner) DO UPDATE SET listedUpTo = excluded.listedUpTo",
        {call.account.userId, newest});
    call.changed = true;
}

int LiveMails(Database& sql, int owner, int now) {
    return Count(sql, Concat("SELECT COUNT(*) FROM mails WHERE msgType = ? AND ", Live), {MailType, owner, now});
}

int NewNotifications(Database& sql, int owner, int now) {
    // The owner is bound twice, once for Live and once for the lookup of the mark.
    return Count(sql,
                 Concat("SELECT COUNT(*) FROM mails WHERE msgType = ? AND ", Live,
                        " AND id > COALESCE((SELECT listedUpTo FROM mail_marks WHERE owner = ?), 0)"),
                 {NotificationType, owner, now, owner});
}

} // namespace Zandrel::Service::MailStore
