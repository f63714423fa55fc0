#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A reward for checking in on so many days.
struct DataAnniversaryTotalReward {
    int m_iId = 0;
    int m_iSigninDays = 0;
    std::string awardStr;
    /// 1 doubles it for VIPs.
    int m_iDoubleVip = 0;
};

/// The player's anniversary check-ins: one a UTC day, up to the activity's most days.
class DataAnniversarySignIn : public Object {
public:
    /// From the player's text; one that does not read counts as none.
    void InitUserData(const std::string& extendInfo);
    /// From the activity's text; one that does not read counts as none.
    void InitExtendConfig(const std::string& extendConfig);
    /// Of the cumulative rewards; 0 when there are none.
    int GetMaxDays() const;
    int GetMinDays() const;
    /// A check-in or a reached cumulative reward waits.
    bool HasReward() const;
    bool IsCheckable() const;
    bool IsClaimed(int rewardId) const;

    int m_iChecked = 0;
    int m_iCheckDays = 0;
    int m_MaxCheckDay = 10;
    List<DataAnniversaryTotalReward> m_totalReward;
    /// Absent until the player's text names any.
    std::optional<List<int>> m_RewardClaimed;
};

} // namespace Zandrel
