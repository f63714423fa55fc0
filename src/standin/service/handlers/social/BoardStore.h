#pragma once

#include "game/net/records/social/BoardRecords.h"
#include "standin/service/handlers/Handler.h"

/// The message boards of the profiles: entries (a comment, or a reply under one), their likes and their reports, in
/// tables of their own. Counts are queried, never kept; every write goes into the caller's transaction.
namespace Zandrel::Service::BoardStore {

constexpr int DefaultLongest = 450;

struct Entry {
    int id = 0;
    int owner = 0;   ///< whose board
    int author = 0;  ///< may name an account that is gone
    int top = 0;     ///< 0 for a comment, else the comment that a reply is under
    int answers = 0; ///< the reply that a reply answers, or 0
    std::string content;
    int time = 0;
};

std::optional<Entry> Find(Database& sql, int id);
/// Gives the new id.
int Write(Call& call, const Entry& entry);
/// Tells whether it changed.
bool Like(Call& call, int entryId, bool like);
/// The entry, its replies, and their likes and reports.
void Remove(Call& call, int entryId);
/// Comments and replies on the owner's board.
int CountOn(Database& sql, int owner);

/// The longest entry that the tables allow.
int Longest(const World& world);
/// Whether the player's level opens other players' boards.
bool Unlocked(const World& world, const Account& account);

} // namespace Zandrel::Service::BoardStore
