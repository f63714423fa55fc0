#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::Service {

struct Account;

/// What the service reads of the wardrobe's tables: every item, the discount rows and the parameters.
class WardrobeCatalogue {
public:
    struct Item {
        int id = 0;
        std::string menu;
        int star = 0;
        int currency = 0; ///< 0 without a price
        int amount = 0;
        bool deprecated = false;
        bool elsewhere = false; ///< got another way than buying
        bool IsFree() const { return !elsewhere && (currency == 0 || amount < 1); }
    };

    /// Read once from the packed tables under the content folder.
    static const WardrobeCatalogue& Of(const std::string& contentFolder);

    const Item* Find(int id) const { return m_items.Find(id); }
    int Param(std::string_view key, int fallback = 0) const;
    /// The factor of the player's discount row; 1 without one.
    float DiscountFor(const Account& account, int lifeDay) const;
    /// Stars of the items the player holds.
    int ScoreOf(const Dict<int, int>& items) const;

private:
    struct Discount {
        float factor = 1;
        List<std::string> countries;
        List<std::string> layers;
        int minLife = 0;
        int maxLife = 0;
    };

    Dict<int, Item> m_items;
    List<Discount> m_discounts;
    Dict<std::string, std::string> m_params;
};

} // namespace Zandrel::Service
