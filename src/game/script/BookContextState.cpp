#include "game/script/BookContext.h"

namespace Zandrel {

// TODO(playerdata): read storyData.
int BookContext::GetRoleProp(std::string_view role, std::string_view prop) const {
    return 0;
}
int BookContext::GetRoleAvatar(std::string_view role, EAvatar type) const {
    return 0;
}
int BookContext::ItemCount(std::string_view item) const {
    return 0;
}
bool BookContext::IsItemGained(std::string_view item) const {
    return ItemCount(item) > 0;
}

} // namespace Zandrel
