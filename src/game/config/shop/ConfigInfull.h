#pragma once

#include "game/config/shop/ConfigStoreProduct.h"

namespace Zandrel {

enum class ERewardType;

/// A top-up: diamonds, tickets, a membership, a pass, or the product behind an offer.
struct ConfigInfull : ConfigStoreProduct {
    using ConfigStoreProduct::GetShowPrice;
    /// With true, for the price font: the currency's sign becomes the letter that draws it, or is left out.
    std::string GetShowPrice(bool useCurrecyTable) const;
    /// A rate would turn into a flag: pass a `Decimal`.
    std::string GetShowPrice(int) const = delete;
    std::string GetShowPrice(double) const = delete;
    bool IsSubscription() const;
    /// Cuts `localPrice` at its first digit, into `splitCurrency` and `splitPrice`.
    void ParseLocalPirce();

    int payId = 0;
    std::string desc;
    /// An `ERewardType`.
    int awardType = 0;
    int payItem = 0;
    std::string awardId;
    /// The amount; for gradient and life-cycle gifts, the factor of their diamonds.
    std::string awardNum;
    std::string iosItemId;
    std::string googlePlayItemId;
    /// The bonus shown beside it.
    int addValue = 0;
    int firstRate = 0;
    /// 1 lists a ticket product in the ticket window.
    int shopShow = 0;
    std::string giftImgs;
    std::string splitCurrency;
    std::string splitPrice;
    FIELDS(ConfigInfull, payId, desc, awardType, payItem, awardId, awardNum, iosItemId, googlePlayItemId, addValue,
           firstRate, shopShow, giftImgs, splitCurrency, splitPrice)
};

class ConfigInfullList : public TConfigList<ConfigInfull> {
public:
    /// Both by `payId`.
    bool IsExist(int itemId) const;
    Shared<ConfigInfull> GetInfullConfigById(int itemId) const;
    Shared<ConfigInfull> GetInfullConfigByGoogleId(std::string_view id) const;
    Shared<ConfigInfull> GetInfullConfigByIosId(std::string_view id) const;
    List<Shared<ConfigInfull>> GetInfullConfigsByType(int type) const;
    List<Shared<ConfigInfull>> GetInfullConfigsByType(ERewardType type) const;

    /// `awardNum`, or what the player's reward index puts in its place; empty without a product.
    std::string GetRewardNum(const Shared<ConfigInfull>& configInfull) const;
    /// The reward string with its diamonds multiplied by the product's `GetRewardNum`, to the nearest five. It stays as
    /// it is for a player without a reward index.
    std::string ScaleDiamonds(const std::string& rewards, int payId) const;

private:
    void OnLoaded() override;

    AdjustedRewards adjustRewards;
};

} // namespace Zandrel
