#include "standin/service/handlers/social/PlayerRows.h"

namespace Zandrel::Service::PlayerRows {
namespace {

std::vector<Keeper>& Keepers() {
    static std::vector<Keeper> keepers;
    return keepers;
}

} // namespace

bool Register(Keeper keeper) {
    Keepers().push_back(std::move(keeper));
    return true;
}

void RemoveAll(Database& sql, int userId) {
    for (const Keeper& keeper : Keepers())
        if (keeper.remove) keeper.remove(sql, userId);
}

void MoveAll(Database& sql, int fromUserId, int toUserId) {
    for (const Keeper& keeper : Keepers())
        if (keeper.move) keeper.move(sql, fromUserId, toUserId);
}

} // namespace Zandrel::Service::PlayerRows
