#pragma once

#include "game/ads/EVideoResultType.h"
#include "game/kernel/SingletonObject.h"

namespace Zandrel {

class AndroidAdmobManager;

/// The game's face of the ad network, which the host's ad manager plays. Each show delivers at most one result:
/// later and repeated reports of the same show are dropped, and so is a close while `bNotCallClose` is set.
class GoogleAdMobController : public PersistentSingleton<GoogleAdMobController> {
public:
    void AbMobAdsInit();
    bool IsRewardedAdReady();
    bool IsInterstitialAdReady();
    /// `notCallClose` drops a close before the reward: a common watch that the player leaves hears nothing.
    void ShowRewardedAd(Action<EVideoResultType> call, bool notCallClose);
    /// Keeps the close filter and the earned mark of the last rewarded show.
    void ShowInterstitialAd(Action<EVideoResultType> call);
    /// The one entry of every result of a show.
    void HandleCompleteResult(EVideoResultType result);
    /// The same without the close filter, for a back end that reports interstitials by themselves.
    void HandleInterstitialCompleteResult(EVideoResultType result);

    void ShowBannerAd();
    void HideBannerAd();
    void CloseBannerAd() {}
    void ShowMediationTestSuite();

    bool GetIsVaroAdsBack() const;
    /// Back in the game: an ad of the network that never reports its end counts as broken off shortly after.
    void DelayHandleVaroAds();
    void HandleVaroAdsBackResult();

    /// The host says that the player must be asked for consent: the settings offer it.
    void CheckPrivacyContent();
    void ShowPrivacyComplete();
    void ShowPrivacyContent();

    Action<EVideoResultType> m_rewardVideoCallBack;
    bool bCalled = false;
    bool bNotCallClose = false;

protected:
    void OnCreated() override;

private:
    /// Hands the show's first result to its caller and drops the rest.
    void Deliver(EVideoResultType result);

    Ref<AndroidAdmobManager> _androidAdmobManager;
    DelayHandle m_varoCheck;
};

} // namespace Zandrel
