#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The purchases that the phone's store still holds.
class BillingInventory {
public:
    /// Those not yet consumed by the game.
    int GetPurchasesCount() const;
};

/// The connection to the phone's store, as far as it has come.
// TODO(shop): idle. It never connects, so there is never a purchase to complete.
class BillingClient {
public:
    bool IsConnected() const;
    bool isProductDetailsReceived() const;
    const BillingInventory& Inventory() const;

private:
    BillingInventory m_inventory;
};

/// The client of the phone's store.
// TODO(shop): idle.
class BillingController : public PersistentSingleton<BillingController> {
public:
    void Connect();
    const BillingClient& Client() const;

private:
    BillingClient m_client;
};

} // namespace Zandrel
