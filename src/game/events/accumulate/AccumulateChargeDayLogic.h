#pragma once

#include "game/events/accumulate/AccumulateChargeLogic.h"

namespace Zandrel {

/// Rewards for days with a top-up (custom activity 28); more purchases on one day count once.
class AccumulateChargeDayLogic : public AccumulateChargeLogic {
public:
    void AddProcess(const List<int>& param) override;
    bool IsAccumulateChargeDayEnable() { return IsEnable(); }
    void ShowAccumulateChargeDayWindow() { ShowWindow(); }

    Shared<DataAccumulateChargeInfo>& m_DataAccumulateChargeDayInfo = m_Data;

protected:
    void OpenWindow() override;
    void RefreshWindow() override;
    int FloatType() const override;
};

} // namespace Zandrel
