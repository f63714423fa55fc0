/*
 * Forwards each function to the host's offer wall class by method name. Functions without a result
 * go through Call, and questions go through Ask, which waits for a boolean and answers false on
 * failure. No state is kept here, so connection and content are asked of the host each time.
 */
#include "game/ads/offerwall/OfferWallSdk.h"

#include "game/platform/bridge/AN_ProxyPool.h"

namespace Zandrel::OfferWallSdk {

namespace {

constexpr auto ClassName = "com.tovrak.plotfolios.scenetales.zandrel.offerwall.OfferWallManager";

void Call(const char* method, IHost::Arguments arguments = {}) {
    AN_ProxyPool::CallStatic(ClassName, method, std::move(arguments));
}

// A false may mean a real "no" or a failed call; only the second leaves a warning. Call has no
// such catch, so an exception thrown while handing over an action reaches its caller.
bool Ask(const char* method, IHost::Arguments arguments = {}) {
    try {
        return AN_ProxyPool::CallStatic<bool>(ClassName, method, arguments);
    } catch (const std::exception& failure) {
        Log::Warning("The offer wall gave no answer to {}: {}", method, failure.what());
        return false;
    }
}

} // namespace

// The four values travel by position, three integers and then a text, and must keep the order that
// the host's method expects.
void SetPrivacyPolicy(int gdprApplies, int userConsent, int belowConsentAge, const std::string& usPrivacy) {
    Call("OW_SetPrivacyPolicy", {gdprApplies, userConsent, belowConsentAge, usPrivacy});
}

void Connect(const std::string& sdkKey) {
    Call("OW_Connect", {sdkKey});
}

bool IsConnected() {
    return Ask("OW_IsConnected");
}

void SetUserID(const std::string& userId) {
    Call("OW_SetUserID", {userId});
}

void SetDebugEnabled(bool enabled) {
    Call("OW_SetDebugEnabled", {enabled});
}

void CreatePlacement(const std::string& name) {
    Call("OW_CreatePlacement", {name});
}

void RequestContent(const std::string& name) {
    Call("OW_RequestContent", {name});
}

bool IsContentReady(const std::string& name) {
    return Ask("OW_IsContentReady", {name});
}

bool IsContentAvailable(const std::string& name) {
    return Ask("OW_IsContentAvailable", {name});
}

void ShowContent(const std::string& name) {
    Call("OW_ShowContent", {name});
}

// The id goes back to the host unchanged, since it is what ties the completion to its request.
void ActionComplete(const std::string& requestId) {
    Call("OW_ActionComplete", {requestId});
}

} // namespace Zandrel::OfferWallSdk
