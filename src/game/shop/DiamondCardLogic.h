#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The diamond card.
// TODO(shop): idle.
class DiamondCardLogic : public SystemActivityLogic {
public:
    /// The service has paid today's diamonds of the card.
    // TODO(shop): the card's state and its window.
    void GetDiamondCardReward();
};

} // namespace Zandrel
