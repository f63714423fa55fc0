#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class GoogleBillingState { UNSPECIFIED_STATE = 0, PURCHASED = 1, PENDING = 2 };

/// One purchase that the phone's store reports.
struct GoogleBillingTemplate {
    /// Reads the store's state code; an unknown one leaves the default.
    void SetState(std::string_view code);

    std::string OrderId;
    std::string PackageName;
    std::string SKU;
    /// The service's order number, given to the store when buying.
    std::string DeveloperPayload;
    std::string Signature;
    std::string Token;
    int64_t Time = 0;
    /// The store's own record of the purchase, which the service checks against the signature.
    std::string OriginalJson;
    GoogleBillingState State = GoogleBillingState::UNSPECIFIED_STATE;
};

/// The store's purchases that the game has not consumed yet, one per product.
class AndroidInventory {
public:
    /// Replaces the purchase of the same product.
    void AddPurchase(const GoogleBillingTemplate& purchase);
    void RemovePurchase(const std::string& sku);
    List<GoogleBillingTemplate> Purchases() const;
    int GetPurchasesCount() const;

private:
    Dict<std::string, GoogleBillingTemplate> _purchases;
};

} // namespace Zandrel
