#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Redeems gift codes. Its dot shows until the player first opens it, on this device.
class ExchangeCodeLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
