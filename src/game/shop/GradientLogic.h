#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The packs that unlock one after another.
// TODO(shop): idle.
class GradientLogic : public SystemActivityLogic {
public:
    void Init(int giftNum, int buyDate, int startDate, int cycleDays);
};

} // namespace Zandrel
