/*
 * Deletes a player's feature rows through PlayerRows, then the credentials, stored replies and
 * account, either for one player or for those whose deletion date has come.
 */
#include "standin/service/handlers/social/delete/AccountRemoval.h"

#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::AccountRemoval {

void Remove(World& world, int userId, std::string_view keptReply) {
    Database& sql = world.store.Sql();
    PlayerRows::RemoveAll(sql, userId);
    sql.Run("DELETE FROM credentials WHERE user = ?", {userId});
    // IS NOT treats NULL as a plain value, where <> against a NULL would match no row.
    sql.Run("DELETE FROM replies WHERE user = ? AND digest IS NOT ?", {userId, keptReply});
    sql.Run("DELETE FROM accounts WHERE id = ?", {userId});
}

int RemoveDue(World& world, int now) {
    // The same rule as IsDue: at 1000, dates from 1 to 1000 are due, while 0, meaning not asked
    // for, and 1001 are not. The ids are collected before any row is deleted.
    const List<Database::Row> due = world.store.Sql().All(
        "SELECT id FROM accounts WHERE json_extract(record, '$.delUserExeDate') BETWEEN 1 AND ?", {now});
    for (const Database::Row& row : due) Remove(world, Numbers::ParseInt(row.front()).value_or(0));
    return due.Count();
}

} // namespace Zandrel::Service::AccountRemoval
