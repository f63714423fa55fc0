#pragma once

// Changing a role's looks. The service has no message for it yet.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct ChangeRoleAppearanceReqDef : ReqHeadDef {
    int bookId = 0;
    std::string roleName;
    std::string roleSkin;
    std::string roleClothes;
    std::string roleHair;
    std::string roleAccs;
    FIELDS(ChangeRoleAppearanceReqDef, bookId, roleName, roleSkin, roleClothes, roleHair, roleAccs)
};

struct ChangeRoleAppearanceResDef : ResHeadDef {};

} // namespace Zandrel
