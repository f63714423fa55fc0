#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel::StandIn {

class Phone;

/// The phone's store: its products, the purchases that it holds until the game consumes them, and the subscription.
/// Every purchase is signed with the store's key, which is made on the machine on first use; only its public half
/// leaves the kept folder, for the service to check receipts with. See docs/host.md.
class PhoneStore {
public:
    using Arguments = IHost::Arguments;

    /// What the driver may change.
    struct Controls {
        /// The subscription renews when the store is asked to recheck it.
        bool renews = true;
        /// The next purchase's receipt is changed after it was signed.
        bool tamper = false;
        /// A store code that the next purchases fail with; 0 for none.
        int failCode = 0;
        /// The next purchase waits for the payer's approval: the store tells the game nothing of it until approved.
        bool awaitsApproval = false;
    };

    static PhoneStore& Get();
    /// Where the public half of the signing key lies, raw and in base 64.
    static std::string PublicKeyPath();

    void Connect(Phone& phone, const Arguments& arguments);
    void QueryPurchases(Phone& phone, const Arguments& arguments);
    /// `ask` puts the purchase to a person first.
    void Purchase(Phone& phone, const Arguments& arguments, bool ask);
    void Consume(const Arguments& arguments);
    void RecheckSubs(const Arguments& arguments);
    void RestoreSubs(const Arguments& arguments);

    /// Kept with the purchases, as the store's own setting.
    void SetRenews(bool renews);
    /// Sends the game the last purchase's result once more.
    void Replay();
    /// Pays the purchase that waits for approval: it is held, and the game hears of it with the held purchases when it
    /// next connects. False when none waits.
    bool Approve();
    /// One line per held purchase, without tokens or signatures.
    std::string Listing() const;
    /// The last purchase's receipt and signature, for a check that no log holds them; none before a purchase.
    List<std::string> LastReceiptAndSignature() const;

    Controls controls;

private:
    struct Held;

    PhoneStore();
    /// By value: the payload may be the subscription's own, which this replaces.
    void Buy(std::string sku, std::string payload, std::string marker, bool tell = true);
    void Save() const;
    std::string Signed(const std::string& receipt) const;
    static void Send(const std::string& method, const std::string& text);

    std::string m_privateKey;
    Json m_held;       ///< purchases not yet consumed, by product
    Json m_subscribed; ///< the subscription's latest purchase, consumed or not
    Json m_awaiting;   ///< the product and the game's order number of a purchase that waits for approval, or null
    std::string m_lastResult;
};

} // namespace Zandrel::StandIn
