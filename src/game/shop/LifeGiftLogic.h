#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Gift packs by the age of the account.
// TODO(shop): idle.
class LifeGiftLogic : public SystemActivityLogic {
public:
    void ParseInfo(const std::string& json);
    void Clear();
};

} // namespace Zandrel
