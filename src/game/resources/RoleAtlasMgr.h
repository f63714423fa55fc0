#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/resources/ResourceTypes.h"

namespace Zandrel {

/// The sprites of layered story characters, from the atlases of the static root.
class RoleAtlasMgr : public SingletonObject<RoleAtlasMgr> {
public:
    /// `isExist` tells whether the atlas is there; one that is not is logged.
    Shared<Sprite> LoadSprite(const std::string& atlasId, std::string_view spName, bool& isExist) const;
};

} // namespace Zandrel
