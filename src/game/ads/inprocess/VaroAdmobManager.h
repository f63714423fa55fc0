#pragma once

#include "game/ads/inprocess/AdRepositories.h"

namespace Zandrel {

/// The in-process back end of the ad network: it runs the SDK inside the game and reports into the controller's
/// result entries. Nothing selects it: the controller speaks to the host's ad manager.
class VaroAdmobManager : public Object, public RewardAdShowListener {
public:
    explicit VaroAdmobManager(InProcessAdSdk& sdk) : m_sdk(sdk) {}

    void AbMobAdsInit();
    void HandleInitCompleteAction(const List<InProcessAdSdk::AdapterState>& initStatus);
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();
    void ShowBannerAd();
    void ShowInterstitialAd() {}
    void ShowMediationTestSuite() {}

    void HandleRewardedAdOpening() override;
    void HandleRewardedAdFailedToShow(const std::string& message) override;
    void HandleRewardedAdClosed() override {}
    void HandleUserEarnedReward(const std::string& type, double amount) override;
    void HandleInterstitialAdClosed() override;
    void HandleUserInterstitialEarnedReward(const std::string& type, double amount);

    Ref<RewardAdRepository> rewardedAdRepo;
    Ref<BannerAdRepository> bannerAdRepository;

private:
    InProcessAdSdk& m_sdk;
};

} // namespace Zandrel
