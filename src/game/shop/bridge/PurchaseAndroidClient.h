/*
 * Declares the seam between the shop and the phone's store: an abstract client that the game
 * calls, and the one class that implements it over the host bridge. Requests leave through the
 * overridden methods and return nothing; answers come back later through Receive and the text
 * handlers. What the store has told is kept as state, and the const getters read it without asking
 * the store again. Code that sends a request therefore has to look at that state afterwards, not
 * at a return value.
 */
#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/shop/bridge/GoogleBillingTemplate.h"

namespace Zandrel {

/// The game's side of the phone's store.
class IPurchaseClient {
public:
    // The three lists come in the same order as in GetProductList: in-app, subscriptions,
    // auto-consumed. They share one type, so swapped arguments would still compile.
    virtual void Connect(const List<std::string>& inApp, const List<std::string>& subscriptions,
                         const List<std::string>& autoConsume) = 0;
    virtual void Purchase(const std::string& sku, const std::string& payload) = 0;
    virtual void Consume(const std::string& sku) = 0;
    virtual void RecheckSubs(const std::string& sku, const std::string& type) = 0;
    virtual void RestoreSubs(const std::string& sku, const std::string& type) = 0;
    virtual void QueryPurchases(const std::string& sku, bool subscriptions) = 0;
    virtual bool IsConnected() const = 0;
    /// The in-app products, the subscriptions and those consumed after a purchase, from the price tables.
    virtual void GetProductList(List<std::string>& inApp, List<std::string>& subscriptions,
                                List<std::string>& autoConsume) const = 0;
    // Gives a reference to the client's own inventory, not a copy.
    virtual const AndroidInventory& Inventory() const = 0;
    virtual bool isProductDetailsReceived() const = 0;
    virtual void SetNotAutoConsumeDebug(bool on) = 0;
    virtual void SetNotAutoOpenScoreDebug(bool on) = 0;
    virtual bool GetNotAutoConsumeDebug() const = 0;
    virtual bool GetNotAutoOpenScoreDebug() const = 0;
    /// Whether the last request to the store was a purchase rather than a look at what it holds.
    virtual bool GetFirstProcess() const = 0;

protected:
    // Protected and not virtual, so code holding an IPurchaseClient pointer cannot delete it; the
    // client's lifetime stays with the implementing class.
    ~IPurchaseClient() = default;
};

/// Talks to the host's billing class, and receives its answers as the root "PurchaseAndroidClient".
class PurchaseAndroidClient : public PersistentSingleton<PurchaseAndroidClient>,
                              public IPurchaseClient,
                              public IHostReceiver {
public:
    // Neither mark contains the other, so cutting a text at one cannot cut through the other.
    static constexpr auto DATA_SPLITTER = "|";
    static constexpr auto RESULT_SPLITTER = "_###_";
    /// Each purchase of the store's list has this many fields.
    static constexpr int PurchaseFields = 9;

    void Connect(const List<std::string>& inApp, const List<std::string>& subscriptions,
                 const List<std::string>& autoConsume) override;
    void Purchase(const std::string& sku, const std::string& payload) override;
    void Consume(const std::string& sku) override;
    void RecheckSubs(const std::string& sku, const std::string& type) override;
    void RestoreSubs(const std::string& sku, const std::string& type) override;
    void QueryPurchases(const std::string& sku, bool subscriptions) override;
    bool IsConnected() const override { return _isConnected; }
    void GetProductList(List<std::string>& inApp, List<std::string>& subscriptions,
                        List<std::string>& autoConsume) const override;
    // Reads the optional without a check, so _inventory must hold a value before anyone calls
    // this.
    const AndroidInventory& Inventory() const override { return *_inventory; }
    // A count, not a flag: 0 and 1 still read as not received, 2 and above as received.
    bool isProductDetailsReceived() const override { return _isProductDetailsReceiveCount >= 2; }
    void SetNotAutoConsumeDebug(bool on) override { mNotAutoConsumeDebug = on; }
    void SetNotAutoOpenScoreDebug(bool on) override { mNotAutoOpenScoreDebug = on; }
    bool GetNotAutoConsumeDebug() const override { return mNotAutoConsumeDebug; }
    bool GetNotAutoOpenScoreDebug() const override { return mNotAutoOpenScoreDebug; }
    bool GetFirstProcess() const override { return mFirstProcessDebug; }

    // An answer arrives as two strings, a method name and its text, so each handler below takes a
    // single string and anything structured has to be parsed out of it.
    bool Receive(const std::string& method, const std::string& text) override;

    // The host's answers.
    void OnBillingSetupFinished(const std::string& text);
    void onBillingServiceDisconnected(const std::string& text);
    void OnProductDetailsReceive(const std::string& text);
    void OnQueryPurchasedFinished(const std::string& text);
    void OnCanCreateOrder(const std::string& text);
    void GoogleBillingResult(const std::string& text);
    void GoogleBillingFailed(const std::string& text);
    void OnConsumeFinishedCallBack(const std::string& sku);
    void RecheckSubsResult(const std::string& type);
    void OnRestoreTransaction(const std::string& receipt);

protected:
    void OnCreated() override;

private:
    // Empty from construction until it is filled, so the client can exist before there is an
    // inventory.
    std::optional<AndroidInventory> _inventory;
    bool _isConnected = false;
    int _isProductDetailsReceiveCount = 0;
    bool mNotAutoConsumeDebug = false;
    bool mNotAutoOpenScoreDebug = false;
    bool mFirstProcessDebug = false;
};

} // namespace Zandrel
