/*
 * Looks up invitation milestones and tasks by id, and works out targets across the milestones.
 */
#include "game/config/tasks/ConfigInvite.h"

namespace Zandrel {

Shared<ConfigInvite> ConfigInviteList::GetInviteById(int id) const {
    return Find(id);
}

// Gives 0 for an empty table.
int ConfigInviteList::GetMaxInviteTarget() const {
    int highest = 0;
    for (const auto& row : values()) highest = std::max(highest, row->parma);
    return highest;
}

// Sorting makes the row before the found one the next lower target: with targets 1, 5 and 10, the
// id of 5 gives 1.
int ConfigInviteList::GetLastConfigParma(int id) {
    mValues.Sort([](const auto& a, const auto& b) { return a->parma < b->parma; });
    const int index = mValues.FindIndex([id](const auto& row) { return row->id == id; });
    if (index < 0) return -1;
    return index == 0 ? 0 : mValues[index - 1]->parma;
}

Shared<ConfigInviteTask> ConfigInviteTaskList::GetInviteTaskById(int id) const {
    return Find(id);
}

} // namespace Zandrel
