#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Calls the host's ad manager by method name. Calls without a result take effect later; the two questions wait
/// for the answer and give false when the call fails.
class AN_AdmobProxy {
public:
    static const char* const CLASS_NAME;

    static void Init(const std::string& rewardUnitId, const std::string& interstitialUnitId, int preloadAmount);
    static void ShowRewardedAd();
    static void ShowInterstitialAd();
    static bool IsRewardedAdReady();
    static bool IsInterstitialAdReady();
    static void ShowMediationTestSuite();
    static void ShowBannerAd();
    static void HideBannerAd();
    static void ShowPrivacyContent();
};

} // namespace Zandrel
