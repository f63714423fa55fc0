/*
 * Turns each static method into a call by name on the host's ad manager class. Actions go straight
 * to AN_ProxyPool, while the two readiness questions go through Ask, which turns a failure into
 * false.
 */
#include "game/ads/network/AN_AdmobProxy.h"

#include "game/platform/bridge/AN_ProxyPool.h"

namespace Zandrel {

const char* const AN_AdmobProxy::CLASS_NAME = AN_ProxyPool::AdmobManager;

// The host receives the values by position, so their order here has to match the parameters of
// AN_Init.
void AN_AdmobProxy::Init(const std::string& rewardUnitId, const std::string& interstitialUnitId, int preloadAmount) {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Init", {rewardUnitId, interstitialUnitId, preloadAmount});
}

void AN_AdmobProxy::ShowRewardedAd() {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_ShowRewardedAd");
}

void AN_AdmobProxy::ShowInterstitialAd() {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_ShowInterstitialAd");
}

namespace {

/// A failed call, or an answer that is no boolean, counts as no.
bool Ask(const char* method) {
    // Catching here spares callers that merely want to know whether to offer an ad from handling
    // exceptions. A false can thus mean either "not ready" or "no answer", and the warning in the
    // log tells the two apart.
    try {
        return AN_ProxyPool::CallStatic<bool>(AN_AdmobProxy::CLASS_NAME, method);
    } catch (const std::exception& failure) {
        Log::Warning("The ad manager gave no answer to {}: {}", method, failure.what());
        return false;
    }
}

} // namespace

bool AN_AdmobProxy::IsRewardedAdReady() {
    return Ask("AN_IsRewardedAdReady");
}

bool AN_AdmobProxy::IsInterstitialAdReady() {
    return Ask("AN_IsInterstitialAdReady");
}

void AN_AdmobProxy::ShowMediationTestSuite() {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_ShowMediationTestSuite");
}

void AN_AdmobProxy::ShowBannerAd() {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_ShowBannerAd");
}

void AN_AdmobProxy::HideBannerAd() {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_HideBannerAd");
}

void AN_AdmobProxy::ShowPrivacyContent() {
    AN_ProxyPool::CallStatic(CLASS_NAME, "AN_ShowPrivacyContent");
}

} // namespace Zandrel
