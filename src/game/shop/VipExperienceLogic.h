#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The free VIP trial's entry in the activity centre, while the service offers the trial.
class VipExperienceLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
