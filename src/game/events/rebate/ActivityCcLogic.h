#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/RebateRecords.h"

namespace Zandrel {

/// The player's state in the rebate: the tiers, the amount spent and the claims, by currency.
class DataCc {
public:
    void AddProcess(int type, int value);
    int GetProgress(int type) const;
    void AddBaseReward(int type, int order);
    void AddExtraReward(int type, int order);
    bool GetedBaseReward(int type, int order) const;
    bool GetedExtraReward(int type, int order) const;
    bool HasFinishedRebate(const DataCcReward& tier) const;
    /// Reached, and its base reward, or its extra reward for the membership held, waits.
    bool HasReward(const DataCcReward& tier) const;
    /// Reached with its base reward waiting, and an extra reward whose membership is missing.
    bool HasExtraRewardWithoutSpecial(const DataCcReward& tier) const;
    /// A daily state from before today's 00:00 UTC is stale.
    bool IsValid() const;
    /// Whether the player holds what the extra reward needs.
    static bool ExtraConditionMet(int extraCondtion);

    List<DataCcReward> m_rewardList;
    int m_resetReward = 0;
    Dict<std::string, int> m_progress;
    Dict<std::string, List<int>> m_getedReward;
    Dict<std::string, List<int>> m_getedExtraReward;
    int m_updateTime = 0;
};

/// The rebate on spending (custom activity 9): each currency's spending climbs its own ladder of tiers, each paying a
/// base reward and maybe an extra one for a membership. The state is asked for at every opening.
class ActivityCcLogic : public CustomActivityLogic {
public:
    void AddProcess(const List<int>& param) override;
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void HandleCumulativeConsumptionShow(const Ref<UIActivityItem>& activityItem);

    /// Null until the first info reply after the login.
    Shared<DataCc> m_dataCc;
};

} // namespace Zandrel
