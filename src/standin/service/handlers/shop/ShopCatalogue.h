#pragma once

#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {

/// A row of the top-up table or of the gift table, as the service prices and grants it.
struct PriceRow {
    bool IsSubscription() const { return !isGift && id == Subscription; }
    bool IsVip() const { return !isGift && (id == Vip || id == FirstVip || id == Subscription); }

    static constexpr int Vip = 302, FirstVip = 352, Subscription = 354;

    int id = 0;
    bool isGift = false;
    int awardType = 0; ///< of a top-up
    int giftType = 0;  ///< of a gift
    int payUsd = 0;
    int addValue = 0;
    std::string awardNum;        ///< of a top-up
    std::string adjustRewardStr; ///< of a top-up: its factors by reward index, from 1, ";" between
    std::string awardStr;        ///< of a gift
    std::string storeId;
};

/// The price tables of the packed content, and the first-purchase bonus.
class ShopCatalogue {
public:
    /// Loaded on first use from the content that the world serves.
    static const ShopCatalogue& Of(const World& world);

    /// The top-up table first, then the gift table.
    std::optional<PriceRow> Find(int id) const;
    std::optional<PriceRow> FindByStoreId(std::string_view storeId) const;
    /// The bonus diamonds of a pack never bought before, for the player's country and layer.
    int FirstPurchaseBonus(const Account& account, int payId) const;
    /// The diamonds of `rewards` grown as the player's reward index grows this top-up's, rounded to fives as the
    /// client shows them; unchanged for index 0 or an unknown top-up.
    std::string ScaleDiamonds(const Account& account, const std::string& rewards, int payId) const;
    /// A world parameter; `fallback` when absent.
    std::string Parameter(std::string_view key, std::string fallback) const;
    /// The second number of a coupon's `param`: the diamonds it gives back; its first, the lowest price it serves.
    std::pair<int, int> CouponTerms(int propId) const;

    /// A row of the R-coin shop, cells by lower-case column name; null without one.
    const Dict<std::string, std::string>* RShopRow(int itemId) const;
    /// A level of the diamond bank, cells by lower-case column name; null without one.
    const Dict<std::string, std::string>* BankRow(int bankId) const;
    /// The bank that follows this one once it is bought: the one that names it as its last, else the same again.
    int NextBank(int bankId) const;

private:
    List<PriceRow> m_rows;
    List<Dict<std::string, std::string>> m_bonuses, m_parameters, m_props, m_rshop, m_banks;
};

} // namespace Zandrel::Service
