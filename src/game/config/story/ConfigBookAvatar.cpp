/*
 * Finds the avatars of story roles, by name or by part and number. The searches scan the rows with
 * a condition rather than use an index. In the book list, role and avatar names match whatever
 * their case.
 */
#include "game/config/story/ConfigBookAvatar.h"

namespace Zandrel {

Shared<ConfigBookAvatar> ConfigBookAvatarList::FindAvatar(std::string_view roleName,
                                                          std::string_view avatarName) const {
    return FindFirst([&](const auto& row) {
        return UtilString::CompareIgnoreCase(row.name, roleName) &&
               UtilString::CompareIgnoreCase(row.avatarName, avatarName);
    });
}

Shared<ConfigBookAvatar> ConfigBookAvatarList::FindAvatar(std::string_view roleName, EAvatar type, int index) const {
    return FindFirst([&](const auto& row) {
        // The numbers are compared first, so names are compared only for rows of the right part
        // and number.
        return EAvatar(row.partId) == type && row.avatarNo == index &&
               UtilString::CompareIgnoreCase(row.name, roleName);
    });
}

Shared<ConfigBookAvatar> ConfigBookAvatarList::FindFirstAvatar(std::string_view roleName, EAvatar type) const {
    return FindFirst([&](const auto& row) {
        // `avatarNo` is left out, so an avatar of any number will do.
        return EAvatar(row.partId) == type && UtilString::CompareIgnoreCase(row.name, roleName);
    });
}

Shared<ConfigStoryAvatarEn> ConfigStoryAvatarEnList::FindAvatar(std::string_view name) const {
    return FindMatch(&ConfigStoryAvatarEn::name, name);
}

Shared<ConfigStoryAvatarEn> ConfigStoryAvatarEnList::FindAvatar(EAvatar type, int partId) const {
    // Here `position` holds the kind of avatar and `partID` the number, whereas in the book list
    // `partId` holds the kind.
    return FindFirst([&](const auto& row) { return EAvatar(row.position) == type && row.partID == partId; });
}

} // namespace Zandrel
