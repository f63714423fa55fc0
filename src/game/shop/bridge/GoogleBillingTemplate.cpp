/*
 * Turns the store's state codes into the enum and keeps reported purchases in a dictionary by
 * product id, handing them out as a list of copies.
 */
#include "game/shop/bridge/GoogleBillingTemplate.h"

namespace Zandrel {

void GoogleBillingTemplate::SetState(std::string_view code) {
    // Text that is no number becomes -1 and, like "7", reaches the default branch, which keeps the
    // present State.
    switch (Numbers::ParseInt(code).value_or(-1)) {
        case 2: State = GoogleBillingState::PENDING; break;
        case 1: State = GoogleBillingState::PURCHASED; break;
        case 0: State = GoogleBillingState::UNSPECIFIED_STATE; break;
        default: break;
    }
}

void AndroidInventory::AddPurchase(const GoogleBillingTemplate& purchase) {
    _purchases.Set(purchase.SKU, purchase);
}

void AndroidInventory::RemovePurchase(const std::string& sku) {
    _purchases.Remove(sku);
}

List<GoogleBillingTemplate> AndroidInventory::Purchases() const {
    List<GoogleBillingTemplate> purchases;
    for (const auto& [sku, purchase] : _purchases) purchases.push_back(purchase);
    return purchases;
}

int AndroidInventory::GetPurchasesCount() const {
    return _purchases.Count();
}

} // namespace Zandrel
