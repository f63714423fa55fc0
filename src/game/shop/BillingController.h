#pragma once

#include "game/shop/bridge/PurchaseAndroidClient.h"

namespace Zandrel {

/// What the lobby asks of the store client.
using BillingClient = PurchaseAndroidClient;
using BillingInventory = AndroidInventory;

/// The one way into the phone's store. It makes the root "PurchaseAndroidClient", which the host answers.
class BillingController : public PersistentSingleton<BillingController> {
public:
    /// Tells the store what the price tables sell. After each sign-in.
    void Connect();
    void Purchase(const std::string& sku, const std::string& payload);
    /// Keeps the purchase for a tester who asked for that, so that the next start submits it again.
    void Consume(const std::string& sku);
    void RecheckSubs(const std::string& sku, const std::string& type);
    /// Asks the store for the subscription's receipt, for the service to attach it to this account.
    void RestoreSubs();
    void QueryPurchases(const std::string& sku, bool subscriptions);
    PurchaseAndroidClient& Client() const;

protected:
    void OnCreated() override;

private:
    Ref<PurchaseAndroidClient> mPurchaseClient;
};

} // namespace Zandrel
