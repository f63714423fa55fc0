#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct MonthlyAccum;
struct MonthlyAccumConfig;
struct DataMonthlyAccumLimit;
struct DataMonthlyAccumVip;

/// The month's service settings: dated cell rewards, the VIP extra reward and the make-up prices.
class DataMonthlyAccumConfig : public Object {
public:
    void Init(const Shared<MonthlyAccumConfig>& config);

    List<DataMonthlyAccumLimit> monthlyAccumLimitConfig;
    List<DataMonthlyAccumVip> monthlyAccumVipConfig;
    int normalSupplyParam1 = 0;
    int normalSupplyParam2 = 0;
    int vipSupplyParam1 = 0;
    int vipSupplyParam2 = 0;
    int vipFreeCount = 0;
};

/// The player's month of the monthly sign-in. The day rules read the player's day and month by the service's clock.
class DataMonthlyAccum : public Object {
public:
    void Init(const MonthlyAccum& record);

    bool IsSigned(int day) const;
    /// One sign-in a player's day, while the signed days lag behind the day of the month.
    bool CanSignin() const;
    /// Only the next cell.
    bool CanSignin(int day) const;
    bool CanSupply() const;
    bool CanVipSupply(const DataMonthlyAccumConfig& config) const;
    bool IsExtraClaiemd(int day) const;
    bool IsExtraClaimable(int day) const;
    bool IsVipRewardClaimed() const;
    bool IsVipRewardClaimable(int day) const;
    /// A sign-in to make, an extra of this month reached and unclaimed, or the month's VIP extra reached.
    bool HaveRedPoint() const;

    /// At the time of the service's answer (0 for none, now), so that an answer that comes after the player's midnight
    /// leaves the new day's sign-in open, as the service does.
    void Signin(int signedAt);
    /// 1 for diamonds, 2 a free VIP make-up; the time as for a sign-in.
    void SupplySignin(int supplyType, int signedAt);
    void AccumReward(int day);
    void GetVipReward();
    /// A new month: everything but the last sign-in starts again.
    void ResetData();

    int m_iMonth = 0;
    int m_iLastSigninTime = 0;
    int m_iAccumDay = 0;
    int m_iSupplyDay = 0;
    int m_iVipSupplyDay = 0;
    List<int> m_AccumDayReward;
    int m_iGroupId = 0;
    int m_iVipExtra = 0;
};

} // namespace Zandrel
