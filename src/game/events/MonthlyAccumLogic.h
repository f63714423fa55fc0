#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct MonthlyAccum;
struct MonthlyAccumConfig;
struct ConfigMonthlyAccum;
struct ConfigMonthlyAccumExtra;
struct DataMonthlyAccumLimit;
struct DataMonthlyAccumVip;
struct MonthlyAccumSupplyReq;
class DataMonthlyAccum;
class DataMonthlyAccumConfig;

/// The monthly sign-in calendar: one cell a player's day, missed days made up for diamonds or a VIP's free uses, and
/// extra rewards at numbers of signed days. The player's day and month are read from the service's clock, so that
/// the calendar offers what the service accepts.
class MonthlyAccumLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    /// Only once the service has sent the player a record: without one the calendar would open on nothing.
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// No record leaves the calendar as it was.
    void Init(const Shared<MonthlyAccum>& progress, const Shared<MonthlyAccumConfig>& config);
    /// The record, started afresh first when the player's month has turned; null before any record came.
    Shared<DataMonthlyAccum> GetDataMonthlyAccum();
    const Shared<DataMonthlyAccumConfig>& GetConfig() const { return m_DataMonthlyAccumConfig; }
    const DataMonthlyAccumVip* GetDataMonthlyAccumVip();
    /// The dated reward that replaces this cell's in the record's month.
    const DataMonthlyAccumLimit* GetMonthlyAccumLimitConfig(const ConfigMonthlyAccum& cell);
    /// The player's day of the month, month (1 to 12), and year × 100 + month, by the service's clock.
    static int GetRealDay();
    static int GetRealMonth();
    static int GetMonth();
    bool IsDataValid() const;
    int GetMonthDays() const;
    /// Of the next make-up for diamonds.
    int GetSupplyCost() const;
    int GetVipTotalFreeCount() const;

    void MonthlyAccumSingin(const ConfigMonthlyAccum& cell);
    void MonthlyAccumSupply(const ConfigMonthlyAccum& cell, int supplyType, int cost);
    void MonthlyAccumReward(const ConfigMonthlyAccumExtra& extra);
    void MonthlyAccumVipExtraReward(int day);

    void HandleMonthlyAccumSignin(const std::string& awardStr, int propTime);
    void HandleMonthlyAccumSupply(const MonthlyAccumSupplyReq& req, const std::string& awardStr, int propTime);
    void HandleMonthlyAccumReward(int day, const std::string& awardStr, int propTime);
    void HandleMonthlyAccumVipReward(const std::string& awardStr, int propTime);

    Shared<DataMonthlyAccum> m_DataMonthlyAccum;
    Shared<DataMonthlyAccumConfig> m_DataMonthlyAccumConfig;

private:
    void ShowReward(const std::string& awardStr, int propTime);
};

} // namespace Zandrel
