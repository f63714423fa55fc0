#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Gift packs by the age of the account.
// TODO(shop): idle.
class LifeGiftLogic : public SystemActivityLogic {
public:
    void ParseInfo(const std::string& json);
    void Clear();
    /// What a purchase of this keepsake box gave. Idle: nothing, so its reward window closes at once.
    // TODO(gift-offers): the box's awards.
    std::string GetAllAward(int payId);
};

} // namespace Zandrel
