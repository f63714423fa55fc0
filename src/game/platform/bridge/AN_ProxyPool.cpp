/*
 * Relays calls to static methods of the host's classes, either posted to its interface thread or
 * made at once, and both ways end in CallNow.
 */
#include "game/platform/bridge/AN_ProxyPool.h"

#include "game/kernel/PlatformAPI.h"

namespace Zandrel {

void AN_ProxyPool::CallStatic(const std::string& className, const std::string& method, IHost::Arguments arguments) {
    if (!PlatformAPI::IsAndroid) return;
    try {
        const Ref<IHost> jo = HostBridge::currentActivity();
        // Copies its arguments, as it runs after this function has returned. The catch below
        // covers just the posting; a failure of the call is caught in CallNow.
        jo->runOnUiThread({jo, [=] { CallNow(className, method, arguments); }});
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
    }
}

Json AN_ProxyPool::CallNow(const std::string& className, const std::string& method, const IHost::Arguments& arguments) {
    try {
        return HostBridge::currentActivity()->CallStatic(className, method, arguments);
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
        return {};
    }
}

} // namespace Zandrel
