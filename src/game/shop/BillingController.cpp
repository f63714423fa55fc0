#include "game/shop/BillingController.h"

namespace Zandrel {

void BillingController::Connect() {}

const BillingClient& BillingController::Client() const {
    return m_client;
}

const BillingInventory& BillingClient::Inventory() const {
    return m_inventory;
}

bool BillingClient::IsConnected() const {
    return false;
}

bool BillingClient::isProductDetailsReceived() const {
    return false;
}

int BillingInventory::GetPurchasesCount() const {
    return 0;
}

} // namespace Zandrel
