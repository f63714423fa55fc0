#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// Something that R coins buy.
struct ConfigRMoneyShop : ConfigRowAutoParse {
    int itemId = 0;
    /// 1 is for everyone, 2 for VIPs.
    int exchangeType = 0;
    /// A text key.
    std::string itemName;
    std::string icon;
    /// 2 shows `icon`, anything else that of the prop.
    int showType = 0;
    std::string awardStr;
    int rmoneyPrice = 0;
    /// Shown crossed out; 0 for none.
    int origonPrice = 0;
    /// Numbers, of which the first is the kind of limit: 1 none, 2 daily, 3 weekly, 4 monthly, 5 and 6 between the two
    /// times.
    std::string limitStr;
    int showOrder = 0;
    std::string startTime;
    std::string endTime;
    /// What a VIP pays for an item that is for everyone; 0 for the same.
    int vipMoneyPrice = 0;
    FIELDS(ConfigRMoneyShop, itemId, exchangeType, itemName, icon, showType, awardStr, rmoneyPrice, origonPrice,
           limitStr, showOrder, startTime, endTime, vipMoneyPrice)
};

class ConfigRMoneyShopList : public TConfigList<ConfigRMoneyShop> {
public:
    Shared<ConfigRMoneyShop> GetConfig(int itemId) const;
};

} // namespace Zandrel
