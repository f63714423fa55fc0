#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Rewards for time spent online.
// TODO(events): idle.
class UIAccumOnlineTimeLogic : public SystemActivityLogic {
public:
    void Init();
    void ParseOnlineTimeStr(const std::string& json);
};

} // namespace Zandrel
