#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// Calls static methods of the host's classes. A failure is logged as a warning and never reaches the caller.
class AN_ProxyPool {
public:
    static constexpr auto ShareManager = "com.tovrak.plotfolios.scenetales.zandrel.share.ShareManager";
    static constexpr auto BillingManager = "com.tovrak.plotfolios.scenetales.zandrel.billing.BillingManager";
    static constexpr auto AdmobManager = "com.tovrak.plotfolios.scenetales.zandrel.admob.AdmobManager";

    /// Later, on the host's interface thread, in the order of the calls. Only on Android.
    static void CallStatic(const std::string& className, const std::string& method, IHost::Arguments arguments = {});
    /// At once; `T()` after a failure.
    template <class T>
    static T CallStatic(const std::string& className, const std::string& method,
                        const IHost::Arguments& arguments = {}) {
        return CallNow(className, method, arguments).To<T>();
    }

private:
    static Json CallNow(const std::string& className, const std::string& method, const IHost::Arguments& arguments);
};

} // namespace Zandrel
