/*
 * Sits between the game and the host's ad manager: requests go out through AN_AdmobProxy, and
 * callbacks come back by name through Receive. The full-screen callbacks become results for
 * GoogleAdMobController. Two flags link callbacks that arrive separately: isCall remembers that
 * the reward was earned until the ad is dismissed, and bIsVaroAds tells whether the playing ad
 * comes from the configured adapter.
 */
#include "game/ads/network/AndroidAdmobManager.h"

#include "engine/io/Settings.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/network/AN_AdmobProxy.h"
#include "game/kernel/Constant.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel {

namespace {

constexpr int PreloadAmount = 2;
/// The code of a show that the network broke off.
constexpr int BrokenOffCode = 502;

void Report(EVideoResultType result) {
    if (const auto controller = GoogleAdMobController::Get()) controller->HandleCompleteResult(result);
}

} // namespace

REGISTER_COMPONENT(AndroidAdmobManager)

bool AndroidAdmobManager::Receive(const std::string& method, const std::string& text) {
// The method's own name becomes the text that is matched against the host's callback, so renaming
// one of these methods also changes the name the host has to send.
#define METHOD(Name) \
    { #Name, &AndroidAdmobManager::Name }
    return HostBridge::Dispatch(
        this,
        {METHOD(OnUserEarnedReward), METHOD(OnAdDismissedFullScreenContent), METHOD(OnAdFailedToShowFullScreenContent),
         METHOD(OnCustomPlayCallback), METHOD(OnAdShowedFullScreenContent), METHOD(CheckPrivacyContent),
         METHOD(ShowPrivacyComplete), METHOD(OnDebugLog)},
        method, text);
#undef METHOD
}

void AndroidAdmobManager::AdmobAdsInit() {
    bIsVaroAds = false;
    AN_AdmobProxy::Init(Constant::GetRewardedAdUnitId(), Constant::GetInterstitialAdUnitId(), PreloadAmount);
}

bool AndroidAdmobManager::IsRewardedAdReady() {
    return AN_AdmobProxy::IsRewardedAdReady();
}

bool AndroidAdmobManager::IsInterstitialAdReady() {
    return AN_AdmobProxy::IsInterstitialAdReady();
}

// The flag is cleared before the host is called; otherwise a reward left from the previous show
// would hide the cancellation of this one.
void AndroidAdmobManager::ShowRewardedAd() {
    isCall = false;
    AN_AdmobProxy::ShowRewardedAd();
}

void AndroidAdmobManager::ShowInterstitialAd() {
    AN_AdmobProxy::ShowInterstitialAd();
}

void AndroidAdmobManager::ShowBannerAd() {
    AN_AdmobProxy::ShowBannerAd();
}

void AndroidAdmobManager::HideBannerAd() {
    AN_AdmobProxy::HideBannerAd();
}

void AndroidAdmobManager::ShowMediationTestSuite() {
    AN_AdmobProxy::ShowMediationTestSuite();
}

void AndroidAdmobManager::ShowPrivacyContent() {
    AN_AdmobProxy::ShowPrivacyContent();
}

void AndroidAdmobManager::OnUserEarnedReward(const std::string&) {
    isCall = true;
    bIsVaroAds = false;
    Report(EVideoResultType::Success);
}

// A dismissal counts as a cancel just when no reward came before it. Reward then dismissal gives a
// single Success; dismissal alone gives Cancel.
void AndroidAdmobManager::OnAdDismissedFullScreenContent(const std::string&) {
    bIsVaroAds = false;
    if (!isCall) Report(EVideoResultType::Cancel);
}

void AndroidAdmobManager::OnAdFailedToShowFullScreenContent(const std::string& text) {
    bIsVaroAds = false;
    // A text that is no number is an ordinary failure, like an empty one.
    const bool brokenOff = Numbers::ParseInt(Strings::Trim(text)) == BrokenOffCode;
    // For example " 502 " is trimmed and gives Abnormal, while "3", "abc" or an empty text gives
    // ShowFail.
    Report(brokenOff ? EVideoResultType::Abnormal : EVideoResultType::ShowFail);
}

void AndroidAdmobManager::OnCustomPlayCallback(const std::string& text) {
    const std::string adapter = Settings::Text("varoAdapterClass");
    // The empty check matters because an empty name is contained in every text, so without a
    // configured adapter each ad would be taken for one of that network's.
    bIsVaroAds = !adapter.empty() && Strings::Contains(text, adapter);
}

// The waiting window stays up until the ad really covers the screen, and is looked up rather than
// created, so nothing happens when there is none.
void AndroidAdmobManager::OnAdShowedFullScreenContent(const std::string&) {
    if (const auto ui = UI::Get())
        if (const auto waiting = ui->FindWindow<UIWaittingWindow>()) waiting->Hide();
}

void AndroidAdmobManager::CheckPrivacyContent(const std::string&) {
    if (const auto controller = GoogleAdMobController::Get()) controller->CheckPrivacyContent();
}

void AndroidAdmobManager::ShowPrivacyComplete(const std::string&) {
    if (const auto controller = GoogleAdMobController::Get()) controller->ShowPrivacyComplete();
}

void AndroidAdmobManager::OnDebugLog(const std::string& text) {
    Log::Info("Ad network: {}", text);
}

} // namespace Zandrel
