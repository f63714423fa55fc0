#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The diamond bank.
// TODO(shop): idle.
class DiamondBankLogic : public SystemActivityLogic {
public:
    void AddProcess(int count);

    /// What the last purchase of a bank set: the next bank, the reward it held and when its passes start.
    int m_iNextBankId = 0;
    std::string awardStr;
    int m_iPropTime = 0;
};

} // namespace Zandrel
