#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct RecoverSubscriptionResDef;
struct SubmitAppleReceiptReqDef;
struct SubmitAppleReceiptResDef;

/// The game's side of an iOS host's store: its messages, and the replies to the receipts it hands over. The calls
/// into the host's store are empty; an iOS purchase depends on what the host sends by itself.
class IosPayManager {
public:
    static void AddTransactionObserver();
    static void QueryOrder();
    static void InitIosPay(int userId);
    static void IosPay(const std::string& productId, const std::string& order);
    static void IosClosePayOrder(const std::string& order);

    /// One message of the host's store bridge.
    static void HandlePayMsg(const std::string& message);
    static void OnDeduction(const SubmitAppleReceiptResDef& res, const SubmitAppleReceiptReqDef& req);
    /// Hands a store's receipt of the subscription to the service, which moves the subscription to this account at
    /// once, for either platform. An answer lost on the way back is asked for again, so that the VIP it gave shows.
    static void RecoverSubscription(const std::string& receipt);
    /// The service's answer to a restored subscription, for either platform.
    static void OnRecoverSubscription(const RecoverSubscriptionResDef& res);

private:
    static void HandleReceipt(const List<std::string>& fields);
    static void HandlePayEnd(const List<std::string>& fields);
    static void EndWithoutResult();
};

} // namespace Zandrel
