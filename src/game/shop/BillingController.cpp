/*
 * Passes the lobby's store requests on to one PurchaseAndroidClient, which is found or made when
 * the component is created. The other methods forward through Client(); Consume alone may hold a
 * request back.
 */
#include "game/shop/BillingController.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EPayItem.h"
#include "game/shop/PayManager.h"
#include "game/shop/pay/PayItem.h"

namespace Zandrel {

REGISTER_COMPONENT(BillingController)

void BillingController::OnCreated() {
    PersistentSingleton::OnCreated();
    mPurchaseClient = PurchaseAndroidClient::Get();
    // An existing client is reused; a node is made only when there is none.
    if (!mPurchaseClient) mPurchaseClient = Node::Create("PurchaseAndroidClient")->Add<PurchaseAndroidClient>();
}

void BillingController::Connect() {
    List<std::string> inApp, subscriptions, autoConsume;
    Client().GetProductList(inApp, subscriptions, autoConsume);
    Client().Connect(inApp, subscriptions, autoConsume);
}

void BillingController::Purchase(const std::string& sku, const std::string& payload) {
    Client().Purchase(sku, payload);
}

void BillingController::Consume(const std::string& sku) {
    // All three conditions must hold to keep the purchase. This path returns before the client is
    // asked to consume, so it clears the paying flag itself.
    if (UserData().m_iIsTester == 1 && Client().GetFirstProcess() && Client().GetNotAutoConsumeDebug()) {
        PayManager::s_bPaying = false;
        return Log::Error("BillingManager 开启了新购买不自动消耗商品 用于测试补单");
    }
    Client().Consume(sku);
}

void BillingController::RecheckSubs(const std::string& sku, const std::string& type) {
    Client().RecheckSubs(sku, type);
}

void BillingController::RestoreSubs() {
    Client().RestoreSubs(PayItem::ById(int(EPayItem::VipSubscription)).StoreId(), "RestoreSub");
}

void BillingController::QueryPurchases(const std::string& sku, bool subscriptions) {
    Client().QueryPurchases(sku, subscriptions);
}

PurchaseAndroidClient& BillingController::Client() const {
    // Valid only once OnCreated has set the client.
    return *mPurchaseClient;
}

} // namespace Zandrel
