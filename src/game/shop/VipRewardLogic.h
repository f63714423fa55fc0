#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The daily VIP diamonds' entry in the activity centre, once a UTC day for a VIP who did not just buy VIP.
class VipRewardLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
