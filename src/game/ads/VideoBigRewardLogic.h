#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The service's offer of one video with a reward of its own, for a limited time.
class VideoBigRewardLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    bool IsShow() override;
    /// The seconds left, not a time of day.
    int GetEndTime() override;
    /// Its row shows the time left.
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    /// Opens the offer, and refreshes the centre that holds the row once it has closed.
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
