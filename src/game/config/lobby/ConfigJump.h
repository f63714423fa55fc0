#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// Ties the sign by which promotions name a place to its window.
struct ConfigJump : ConfigRowAutoParse {
    std::string sign;
    /// The window's class.
    std::string uiName;
    std::string desc;
    std::string cantJump;
    /// 1 offers it only to players who have a call-back record.
    int condition = 0;
    FIELDS(ConfigJump, sign, uiName, desc, cantJump, condition)
};

class ConfigJumpList : public TConfigList<ConfigJump> {
public:
    /// A sign may be written in any case, but a window's name may not.
    Shared<ConfigJump> GetConfigJumpBySign(std::string_view sign) const;
    Shared<ConfigJump> GetConfigJumpByName(std::string_view uiName) const;
};

} // namespace Zandrel
