/*
 * Totals the items per currency after the discount, then tests the R coins before the diamonds, so
 * a wallet short of both reports only the R coins.
 */
#include "game/wardrobe/WardrobePurchase.h"

#include "game/wardrobe/WardrobePrice.h"
#include "game/wardrobe/model/Item.h"

namespace Zandrel {

WardrobePurchase WardrobePurchase::Plan(const List<Item*>& items, float discount, int diamondsHeld, int rCoinsHeld,
                                        int diamondsPerPass) {
    WardrobePurchase plan;
    for (const Item* item : items) {
        const List<int>& price = item->GetPrice();
        // A price with fewer than two entries costs 0, yet the item's id is still listed.
        const int amount = price.Count() >= 2 ? WardrobePrice::Charge(price[1], discount) : 0;
        (price.Count() >= 2 && price[0] == WardrobePrice::Diamonds ? plan.diamonds : plan.rCoins) += amount;
        plan.ids.push_back(item->GetId());
    }
    if (rCoinsHeld < plan.rCoins) {
        plan.outcome = EOutcome::TooFewRCoins;
        plan.shortfall = std::abs(rCoinsHeld - plan.rCoins);
    } else if (diamondsHeld < plan.diamonds) {
        plan.outcome = EOutcome::TooFewDiamonds;
        plan.shortfall = std::abs(diamondsHeld - plan.diamonds);
        // Passes replace the whole diamond cost, not the gap: 24 diamonds with 20 held, at 10 a
        // pass, takes 3 passes.
        plan.passes = WardrobePrice::PassesFor(plan.diamonds, diamondsPerPass);
    }
    return plan;
}

} // namespace Zandrel
