#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The shop's free daily package, listed until it is claimed for the day.
class FreePackageLogic : public SystemActivityLogic {
public:
    /// Always, while it is listed.
    bool HaveRedPoint() override;
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
