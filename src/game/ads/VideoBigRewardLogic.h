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
    /// Opens the offer; `onHide` runs once it has closed.
    void OnClickItem(Action<> onHide = {});
};

} // namespace Zandrel
