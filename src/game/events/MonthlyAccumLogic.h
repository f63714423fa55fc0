#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct MonthlyAccum;
struct MonthlyAccumConfig;

/// The monthly sign-in calendar.
// TODO(events): idle.
class MonthlyAccumLogic : public SystemActivityLogic {
public:
    void Init(const Shared<MonthlyAccum>& progress, const Shared<MonthlyAccumConfig>& config);
};

} // namespace Zandrel
