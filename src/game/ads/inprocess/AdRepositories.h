#pragma once

#include "game/ads/inprocess/InProcessAdSdk.h"

namespace Zandrel {

/// Keeps a number of full-screen ads of one kind loaded. A pass that leaves some unloaded drops them and tries again
/// after 0, 5, then 120 s; a closed ad starts the delays again from 0.
class FullScreenAdRepository : public Component {
public:
    void SetSdk(InProcessAdSdk* sdk) { m_sdk = sdk; }
    void InitRepository(RewardAdShowListener* listener, int preloadCount);
    void SetPreloadCount(int preloadCount) { m_iPreloadCount = preloadCount; }
    void LoadAds();
    bool IsReady() const;
    /// Shows the first loaded ad; with none, nothing happens.
    void ShowRewardedAd();
    void ReadyLoadAds();
    void OnAdLoaded();

    float NextDelay() const { return m_fLoadInvokeTime; }
    int Count() const { return m_adList.Count(); }

protected:
    virtual InProcessAdSdk::EKind Kind() const = 0;
    virtual std::string UnitId() const = 0;
    virtual void Closed() = 0;

    bool m_bIsLoading = false;
    int m_iLoadingCount = 0;
    int m_iPreloadCount = 0;
    Shared<InProcessAdSdk::Ad> rewardedAdShowing;
    RewardAdShowListener* m_showDelegate = nullptr;
    std::string m_sUnitId;
    List<Shared<InProcessAdSdk::Ad>> m_adList;
    float m_fLoadInvokeTime = 0;
    InProcessAdSdk* m_sdk = nullptr;

private:
    void DropUnloaded(bool* dropped = nullptr);
    void OnShown(const std::string& what);

    DelayHandle m_scheduledLoad;
};

class RewardAdRepository : public FullScreenAdRepository {
protected:
    InProcessAdSdk::EKind Kind() const override { return InProcessAdSdk::EKind::Rewarded; }
    std::string UnitId() const override;
    void Closed() override;
};

class InterstitialAdRepository : public FullScreenAdRepository {
protected:
    InProcessAdSdk::EKind Kind() const override { return InProcessAdSdk::EKind::Interstitial; }
    std::string UnitId() const override;
    void Closed() override;
};

/// Keeps banners loaded and hidden until one is shown.
class BannerAdRepository : public Component {
public:
    /// The network's sample banner unit.
    static constexpr auto SampleBannerUnit = "local-sample-banner";

    void SetSdk(InProcessAdSdk* sdk) { m_sdk = sdk; }
    void InitRepository(RewardAdShowListener* listener, int preloadCount);
    void LoadAds();
    void HandleBannerAdLoadedSucess(const Shared<InProcessAdSdk::Banner>& banner);
    void HandleBannerAdLoadedFail(const std::string& adapter);
    /// With none loaded yet it starts loading and shows nothing now.
    void ShowBannerAd();
    void CloseBannerAd();

    int preLoadCount = 1;
    List<Shared<InProcessAdSdk::Banner>> bannerAdList;
    /// Views asked to load and not yet answered.
    List<Shared<InProcessAdSdk::Banner>> loadingBanners;
    bool isLoadingBannerAd = false;
    std::string adUnitId = SampleBannerUnit;
    RewardAdShowListener* showDelegate = nullptr;

private:
    InProcessAdSdk* m_sdk = nullptr;
};

} // namespace Zandrel
