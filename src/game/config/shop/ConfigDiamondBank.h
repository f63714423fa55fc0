#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A level of the bank that collects diamonds until the player pays to open it.
struct ConfigDiamondBank : ConfigRowAutoParse {
    int bankId = 0;
    int lastBank = 0;
    /// What it holds at first.
    int diamondCount = 0;
    int payId = 0;
    int pushType = 0;
    /// What it holds once it has stood full for some days.
    int addDiamondCount = 0;
    FIELDS(ConfigDiamondBank, bankId, lastBank, diamondCount, payId, pushType, addDiamondCount)
};

class ConfigDiamondBankList : public TConfigList<ConfigDiamondBank> {
public:
    Shared<ConfigDiamondBank> GetDiamondBank(int bankId) const;
    /// What it holds for the player now; 0 without a bank.
    int GetMaxDiamondByBank(const Shared<ConfigDiamondBank>& diamondBank) const;
};

} // namespace Zandrel
