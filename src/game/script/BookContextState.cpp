/*
 * Reads role properties, avatars and item counts from the story state. These lookups go from
 * storyData to the role and on to the value, giving 0 at the first null, so a caller cannot tell
 * an absent role from a stored 0.
 */
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"

namespace Zandrel {

int BookContext::GetRoleProp(std::string_view role, std::string_view prop) const {
    const auto stored = storyData ? storyData->FindRole(role) : nullptr;
    return stored ? stored->GetProp(prop) : 0;
}

int BookContext::GetRoleAvatar(std::string_view role, EAvatar type) const {
    const auto stored = storyData ? storyData->FindRole(role) : nullptr;
    const auto avatar = stored ? stored->FindAvatar(type) : nullptr;
    return avatar ? avatar->index : 0;
}

int BookContext::ItemCount(std::string_view item) const {
    const auto player = storyData ? storyData->FindRole(GetMainPlayer()) : nullptr;
    return player ? player->ItemCount(item) : 0;
}

bool BookContext::IsItemGained(std::string_view item) const {
    return ItemCount(item) > 0;
}

} // namespace Zandrel
