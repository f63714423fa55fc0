#pragma once

#include <functional>

#include "standin/service/state/Database.h"

/// What features keep of a player in tables of their own. Each feature's file registers how to remove a player's rows
/// and how to move them onto another player, so that removing an account or moving one onto another leaves nothing
/// behind:
///
///     const bool s_rows = PlayerRows::Register({.name = "mails", .remove = RemoveMails, .move = MoveMails});
namespace Zandrel::Service::PlayerRows {

struct Keeper {
    std::string name;
    std::function<void(Database& sql, int userId)> remove;
    std::function<void(Database& sql, int fromUserId, int toUserId)> move;
};

bool Register(Keeper keeper);
/// Inside the caller's transaction.
void RemoveAll(Database& sql, int userId);
void MoveAll(Database& sql, int fromUserId, int toUserId);

/// For a keeper's move, where `column` names the player. The source's rows become the target's; where both have one
/// (a key of the table would clash), the target keeps its own and the source's goes.
void MoveKeepingTarget(Database& sql, std::string_view table, std::string_view column, int fromUserId, int toUserId);
/// As above, but where both have one the source's replaces the target's: the moved game is the source's, and rows
/// that go with its state (its marks, its offers, its closet) come along with it.
void MoveReplacingTarget(Database& sql, std::string_view table, std::string_view column, int fromUserId, int toUserId);

} // namespace Zandrel::Service::PlayerRows
