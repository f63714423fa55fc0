#pragma once

#include "game/events/accumulate/AccumulateChargeLogic.h"

namespace Zandrel {

/// Rewards for the sum of top-ups in US cents (custom activity 27).
class AccumulateChargeNumLogic : public AccumulateChargeLogic {
public:
    void AddProcess(const List<int>& param) override;
    bool IsAccumulateChargeNumEnable() { return IsEnable(); }
    void ShowAccumulateChargeNumWindow() { ShowWindow(); }

    Shared<DataAccumulateChargeInfo>& m_DataAccumulateChargeNumInfo = m_Data;

protected:
    void OpenWindow() override;
    void RefreshWindow() override;
    int FloatType() const override;
};

} // namespace Zandrel
