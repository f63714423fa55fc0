#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/ChargeRecords.h"

namespace Zandrel {

/// What the two accumulated-charge activities share: tiers of a progress that store purchases raise, all reached
/// tiers claimed at once.
class AccumulateChargeLogic : public CustomActivityLogic {
public:
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;
    bool IsShow() override;
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// Running, offered to this player, and a tier left to claim.
    bool IsEnable();
    /// The window, when there is a state to show.
    void ShowWindow();
    /// A claim granted: every reached tier is claimed and shown.
    void HandleGetReward(int propTime);

    /// None until the login's lists bring one.
    Shared<DataAccumulateChargeInfo> m_Data;

protected:
    virtual void OpenWindow() = 0;
    virtual void RefreshWindow() = 0;
    virtual int FloatType() const = 0;
};

} // namespace Zandrel
