#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// The host's billing class, one call for each of its methods. Each runs later on the host's interface thread; only
/// `Purchase` hears of a failure there, through `onFailure`.
class AN_BillingProxy {
public:
    static constexpr auto CLASS_NAME = "com.tovrak.plotfolios.scenetales.zandrel.billing.BillingManager";

    static void Connect(const List<std::string>& inApp, const List<std::string>& subscriptions,
                        const List<std::string>& autoConsume);
    static void Purchase(const std::string& sku, const std::string& payload, Action<const std::string&> onFailure);
    static void Consume(const std::string& sku);
    static void RecheckSubs(const std::string& sku, const std::string& type);
    static void RestoreSubs(const std::string& sku, const std::string& type);
    static void QueryPurchases(const std::string& sku, bool subscriptions);

    static void CallActivityFunction(const std::string& method, IHost::Arguments arguments,
                                     Action<const std::string&> onFailure = {});
};

} // namespace Zandrel
