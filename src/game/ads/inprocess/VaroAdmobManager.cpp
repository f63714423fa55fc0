/*
 * Runs the ad SDK inside the game and passes what its ads report on to GoogleAdMobController as
 * results. AbMobAdsInit needs both repositories assigned; it gives them the SDK and this object as
 * their listener, then starts the SDK. Rewarded ads begin loading once the SDK has answered, while
 * banners are first asked for by ShowBannerAd.
 */
#include "game/ads/inprocess/VaroAdmobManager.h"

#include "game/ads/GoogleAdMobController.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel {

namespace {

constexpr int RewardedPreload = 2;
constexpr int BannerPreload = 3;

void Report(EVideoResultType result) {
    if (const auto controller = GoogleAdMobController::Get()) controller->HandleCompleteResult(result);
}

} // namespace

// Initialize comes last because its answer leads to LoadAds, which needs a repository that already
// has its SDK, listener and preload count.
void VaroAdmobManager::AbMobAdsInit() {
    m_sdk.SetPauseWhileShowing(true);
    rewardedAdRepo->SetSdk(&m_sdk);
    bannerAdRepository->SetSdk(&m_sdk);
    rewardedAdRepo->InitRepository(this, RewardedPreload);
    bannerAdRepository->InitRepository(this, BannerPreload);
    m_sdk.Initialize({this, &VaroAdmobManager::HandleInitCompleteAction});
}

void VaroAdmobManager::HandleInitCompleteAction(const List<InProcessAdSdk::AdapterState>& initStatus) {
    for (const InProcessAdSdk::AdapterState& adapter : initStatus)
        adapter.ready ? Log::Info("Ad adapter {} is ready", adapter.name)
                      : Log::Info("Ad adapter {} is not ready: {}", adapter.name, adapter.description);
    // The adapter states are only logged, so loading goes ahead even when some adapter is not
    // ready. The repository is checked again inside the action because that runs later, at an SDK
    // update.
    m_sdk.RunOnMainThread({this, [this] {
                               if (rewardedAdRepo) rewardedAdRepo->LoadAds();
                           }});
}

bool VaroAdmobManager::IsRewardedAdReady() const {
    return rewardedAdRepo && rewardedAdRepo->IsReady();
}

void VaroAdmobManager::ShowRewardedAd() {
    if (rewardedAdRepo) rewardedAdRepo->ShowRewardedAd();
}

void VaroAdmobManager::ShowBannerAd() {
    if (bannerAdRepository) bannerAdRepository->ShowBannerAd();
}

void VaroAdmobManager::HandleRewardedAdOpening() {
    if (const auto ui = UI::Get())
        if (const auto waiting = ui->FindWindow<UIWaittingWindow>()) waiting->Hide();
}

void VaroAdmobManager::HandleRewardedAdFailedToShow(const std::string&) {
    Report(EVideoResultType::ShowFail);
}

// Success is reported when the reward is earned, without waiting for the ad to close.
void VaroAdmobManager::HandleUserEarnedReward(const std::string&, double) {
    Report(EVideoResultType::Success);
}

void VaroAdmobManager::HandleInterstitialAdClosed() {
    Report(EVideoResultType::Success);
}

void VaroAdmobManager::HandleUserInterstitialEarnedReward(const std::string&, double) {
    if (const auto controller = GoogleAdMobController::Get())
        controller->HandleInterstitialCompleteResult(EVideoResultType::Success);
}

} // namespace Zandrel
