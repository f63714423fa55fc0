#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/LuckRecords.h"

namespace Zandrel {

/// The lucky wheel (custom activity 13): an R-coin wheel with a free spin each UTC day, and a diamond wheel whose spin
/// may be multiplied. The service draws every prize; `UIActivityWheelWindow` turns the wheel to it.
class WheelLogic : public CustomActivityLogic {
public:
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    /// Takes the last free spin from the player's `extendInfo`.
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;

    /// The free spin of today (UTC) has not been taken.
    bool IsFreeSpinDue() const;
    /// Opens the wheel while the activity runs; false when it does not.
    bool ShowWindow();

    /// The records fetched for the record pop-up, newest first.
    List<UserWheelRecord> recordAllDatas;
    /// Unix seconds of the last free spin.
    int lastFreeTime = 0;
    bool IsOpen = false;
};

} // namespace Zandrel
