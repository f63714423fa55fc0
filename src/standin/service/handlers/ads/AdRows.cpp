#include "standin/service/handlers/social/PlayerRows.h"

// What the ads keep of a player, for the removal and the move of accounts.
namespace Zandrel::Service {
namespace {

void RemoveAdRowsOf(Database& sql, int userId) {
    for (const char* table : {"ad_phones", "ad_marks", "ad_layers"})
        sql.Run(Concat("DELETE FROM ", table, " WHERE userId = ?").c_str(), {userId});
}

/// A phone of the source's now names the target. The marks and the layer told go with the moved game's counts,
/// which are the source's.
void MoveAdRows(Database& sql, int from, int to) {
    sql.Run("UPDATE ad_phones SET userId = ? WHERE userId = ?", {to, from});
    PlayerRows::MoveReplacingTarget(sql, "ad_marks", "userId", from, to);
    PlayerRows::MoveReplacingTarget(sql, "ad_layers", "userId", from, to);
}

const bool s_adRows = PlayerRows::Register({.name = "ads", .remove = RemoveAdRowsOf, .move = MoveAdRows});

} // namespace
} // namespace Zandrel::Service
