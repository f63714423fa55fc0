#pragma once

#include "game/config/core/ConfigTable.h"
#include "game/config/core/Decimal.h"

namespace Zandrel {

struct CultureInfo;

/// What top-ups and gifts share: something that the device's store sells for money.
struct ConfigStoreProduct : ConfigRowAutoParse {
    /// The store's own text, or else the price in dollars.
    std::string GetShowPrice() const;
    /// That price times `rate`, with two decimals, written as its currency is. One whose sign follows the number is
    /// given in dollars.
    std::string GetShowPrice(Decimal rate) const;
    /// The same for the price divided among `count`: 4.99 among 3 is 1.66.
    std::string GetShowPricePer(int count) const;
    /// The pattern of the number at the end of a price. `cultureInfo` may be null.
    static std::string GetMathValue(const CultureInfo* cultureInfo);

    /// In US cents.
    int payUsd = 0;
    std::string iconName;
    /// The reward for each reward index from 1 on, apart by ";".
    std::string adjustRewardStr;
    /// Written into the row when the store reports its prices. The currency is an ISO 4217 code.
    std::string localPrice;
    std::string localCurrency;
    FIELDS(ConfigStoreProduct, payUsd, iconName, adjustRewardStr, localPrice, localCurrency)

private:
    std::string ShowAmount(const std::function<Decimal(Decimal)>& change) const;
};

/// The rewards of products for each reward index that the service may give a player.
class AdjustedRewards {
public:
    void Clear();
    /// The first product of an id stays.
    void Add(int productId, const ConfigStoreProduct& product);
    /// `base` when the product has nothing for the player's index.
    std::string ForPlayer(int productId, const std::string& base) const;

private:
    Dict<int, List<std::string>> m_rewards;
};

} // namespace Zandrel
