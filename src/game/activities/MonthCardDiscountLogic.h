#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The discount on the monthly card. It is never listed in the centre; a jump may still open it.
class MonthCardDiscountLogic : public SystemActivityLogic {
public:
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
