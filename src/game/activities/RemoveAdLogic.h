#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The offer to remove ads, for a player who still sees them. Its dot shows until the player first taps it.
class RemoveAdLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
