#include "standin/service/handlers/social/PlayerRows.h"

// What the shop keeps of a player, for the removal and the move of accounts.
namespace Zandrel::Service {
namespace {

/// Orders and subscriptions are the record of what the store was paid: a removed player's stay, under no player, so
/// that their receipts still name orders that are taken, and a subscription that the store still renews can be
/// restored on another account. The per-player offers go with the player.
void RemoveShopRowsOf(Database& sql, int userId) {
    sql.Run("UPDATE shop_orders SET userId = 0 WHERE userId = ?", {userId});
    sql.Run("UPDATE shop_subscriptions SET userId = 0 WHERE userId = ?", {userId});
    sql.Run("DELETE FROM gift_break_ice WHERE userId = ?", {userId});
    sql.Run("DELETE FROM gift_exclusive_bought WHERE userId = ?", {userId});
}

/// The source's orders and subscriptions are the target's; the offers follow the moved game, which is the source's.
void MoveShopRows(Database& sql, int from, int to) {
    sql.Run("UPDATE shop_orders SET userId = ? WHERE userId = ?", {to, from});
    sql.Run("UPDATE shop_subscriptions SET userId = ? WHERE userId = ?", {to, from});
    PlayerRows::MoveReplacingTarget(sql, "gift_break_ice", "userId", from, to);
    PlayerRows::MoveReplacingTarget(sql, "gift_exclusive_bought", "userId", from, to);
}

const bool s_shopRows = PlayerRows::Register({.name = "shop", .remove = RemoveShopRowsOf, .move = MoveShopRows});

} // namespace
} // namespace Zandrel::Service
