/*
 * Holds the list of keepers that features register and runs their remove or move functions when an
 * account goes or is merged into another. Two helpers cover the usual moves, differing in whose
 * row survives a key clash.
 */
#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::PlayerRows {
namespace {

std::vector<Keeper>& Keepers() {
    // Built on first use, because keepers register during the static initialisation of other
    // files, whose order is not fixed.
    static std::vector<Keeper> keepers;
    return keepers;
}

} // namespace

bool Register(Keeper keeper) {
    Keepers().push_back(std::move(keeper));
    return true;
}

void RemoveAll(Database& sql, int userId) {
    // Keepers run in the order they registered, so none should depend on another having run; an
    // unset function is skipped.
    for (const Keeper& keeper : Keepers())
        if (keeper.remove) keeper.remove(sql, userId);
}

void MoveAll(Database& sql, int fromUserId, int toUserId) {
    for (const Keeper& keeper : Keepers())
        if (keeper.move) keeper.move(sql, fromUserId, toUserId);
}

// Table and column names come from the keepers' code, never from a request.
void MoveKeepingTarget(Database& sql, std::string_view table, std::string_view column, int fromUserId, int toUserId) {
    // Rows that would clash are passed over by OR IGNORE and then deleted. The two ids must
    // differ, or the delete would take the very rows meant to stay.
    sql.Run(Concat("UPDATE OR IGNORE ", table, " SET ", column, " = ? WHERE ", column, " = ?").c_str(),
            {toUserId, fromUserId});
    sql.Run(Concat("DELETE FROM ", table, " WHERE ", column, " = ?").c_str(), {fromUserId});
}

void MoveReplacingTarget(Database& sql, std::string_view table, std::string_view column, int fromUserId, int toUserId) {
    // No delete follows, since OR REPLACE removes the target's clashing row and lets the source's
    // row move.
    sql.Run(Concat("UPDATE OR REPLACE ", table, " SET ", column, " = ? WHERE ", column, " = ?").c_str(),
            {toUserId, fromUserId});
}

} // namespace Zandrel::Service::PlayerRows
