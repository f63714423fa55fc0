/*
 * Passes billing requests to static methods of the host's billing class. Each public call packs
 * its arguments and goes through CallActivityFunction, which checks the platform, finds the host
 * and queues the call on its interface thread. Nothing is returned here.
 */
#include "game/shop/bridge/AN_BillingProxy.h"

#include "game/kernel/PlatformAPI.h"

namespace Zandrel {
namespace {

// An empty list becomes an empty array, so AN_Connect gets three arguments in any case.
Json Texts(const List<std::string>& texts) {
    Json array = Json::Array();
    for (const std::string& text : texts) array.AsArray().push_back(text);
    return array;
}

} // namespace

void AN_BillingProxy::Connect(const List<std::string>& inApp, const List<std::string>& subscriptions,
                              const List<std::string>& autoConsume) {
    CallActivityFunction("AN_Connect", {Texts(inApp), Texts(subscriptions), Texts(autoConsume)});
}

void AN_BillingProxy::Purchase(const std::string& sku, const std::string& payload,
                               Action<const std::string&> onFailure) {
    CallActivityFunction("AN_Purchase", {sku, payload}, std::move(onFailure));
}

void AN_BillingProxy::Consume(const std::string& sku) {
    CallActivityFunction("AN_Consume", {sku});
}

void AN_BillingProxy::RecheckSubs(const std::string& sku, const std::string& type) {
    CallActivityFunction("AN_RecheckSubs", {sku, type});
}

void AN_BillingProxy::RestoreSubs(const std::string& sku, const std::string& type) {
    CallActivityFunction("AN_RestoreSubs", {sku, type});
}

void AN_BillingProxy::QueryPurchases(const std::string& sku, bool subscriptions) {
    CallActivityFunction("AN_QueryPurchases", {sku, subscriptions});
}

// The host's thread would swallow a failure; it comes back here on the main thread instead.
void AN_BillingProxy::CallActivityFunction(const std::string& method, IHost::Arguments arguments,
                                           Action<const std::string&> onFailure) {
    // On other platforms the request is dropped and onFailure does not run.
    if (!PlatformAPI::IsAndroid) return;
    const Ref<IHost> host = HostBridge::currentActivity();
    if (!host) {
        // This failure is reported at once, before the call returns, so a caller must have its own
        // state ready beforehand.
        if (onFailure) onFailure("there is no host");
        return;
    }
    // The lambda holds copies of the method name, the arguments and the callback, because it may
    // run after this function has returned.
    host->runOnUiThread({host, [host, method, arguments, onFailure] {
                             try {
                                 host->CallStatic(CLASS_NAME, method, arguments);
                             } catch (const std::exception& failure) {
                                 Log::Warning(failure.what());
                                 if (onFailure) onFailure(failure.what());
                             }
                         }});
}

} // namespace Zandrel
