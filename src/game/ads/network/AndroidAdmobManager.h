#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// Receives the host ad manager's callbacks, addressed to the root "AndroidAdmobManager", and turns them into the
/// controller's results.
class AndroidAdmobManager : public PersistentSingleton<AndroidAdmobManager>, public IHostReceiver {
public:
    bool Receive(const std::string& method, const std::string& text) override;

    void AdmobAdsInit();
    bool IsRewardedAdReady();
    bool IsInterstitialAdReady();
    void ShowRewardedAd();
    void ShowInterstitialAd();
    void ShowBannerAd();
    void HideBannerAd();
    void ShowMediationTestSuite();
    void ShowPrivacyContent();
    bool GetIsPlayingVaroAds() const { return bIsVaroAds; }
    void SetPlayVaroAdsState(bool isPlay) { bIsVaroAds = isPlay; }

    /// The reward of the current rewarded show was earned.
    bool isCall = false;
    /// The ad now playing comes from the network that may never report its end.
    bool bIsVaroAds = false;

private:
    void OnUserEarnedReward(const std::string& text);
    void OnAdDismissedFullScreenContent(const std::string& text);
    /// The error code in decimal, or nothing.
    void OnAdFailedToShowFullScreenContent(const std::string& text);
    /// The class name of the adapter that plays the ad.
    void OnCustomPlayCallback(const std::string& text);
    void OnAdShowedFullScreenContent(const std::string& text);
    void CheckPrivacyContent(const std::string& text);
    void ShowPrivacyComplete(const std::string& text);
    void OnDebugLog(const std::string& text);
};

} // namespace Zandrel
