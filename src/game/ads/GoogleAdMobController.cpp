/*
 * Passes the game's ad requests to AndroidAdmobManager and brings each show's outcome back to the
 * caller. Rewarded and interstitial shows share one callback slot and one `bCalled` mark, which a
 * new show takes over and resets. An ad that is not ready gives LoadFail within the show call
 * itself. A return to the game during an ad without an end report starts a delayed check, which
 * may close the show as Abnormal.
 */
#include "game/ads/GoogleAdMobController.h"

#include "engine/scene/Delay.h"
#include "game/ads/network/AN_AdmobProxy.h"
#include "game/ads/network/AndroidAdmobManager.h"
#include "game/kernel/Constant.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

namespace {

/// How long after a return to the game an ad that never reported its end counts as broken off.
constexpr float VaroReturnSeconds = 1.5f;
constexpr int Tester = 1;

bool IsTester() {
    const auto center = DataCenter::Get();
    return center && center->m_dataCenterUser && center->m_dataCenterUser->m_iIsTester == Tester;
}

} // namespace

REGISTER_COMPONENT(GoogleAdMobController)

void GoogleAdMobController::OnCreated() {
    PersistentSingleton::OnCreated();
    // A manager that already exists is reused; the other methods rely on the reference set here.
    _androidAdmobManager = AndroidAdmobManager::Get();
    if (!_androidAdmobManager) _androidAdmobManager = Node::Create("AndroidAdmobManager")->Add<AndroidAdmobManager>();
}

void GoogleAdMobController::AbMobAdsInit() {
    _androidAdmobManager->AdmobAdsInit();
}

bool GoogleAdMobController::IsRewardedAdReady() {
    // In this mode testers find no rewarded ad ready, so their shows take the LoadFail path below.
    if (Constant::notLoadAdMode && IsTester()) return false;
    return _androidAdmobManager->IsRewardedAdReady();
}

bool GoogleAdMobController::IsInterstitialAdReady() {
    return _androidAdmobManager->IsInterstitialAdReady();
}

void GoogleAdMobController::ShowRewardedAd(Action<EVideoResultType> call, bool notCallClose) {
    m_rewardVideoCallBack = std::move(call);
    // The mark and the filter are set before the show, because LoadFail passes through both before
    // this method returns.
    bCalled = false;
    bNotCallClose = notCallClose;
    if (IsRewardedAdReady()) return _androidAdmobManager->ShowRewardedAd();
    Log::Warning("Admob Rewarded ad is not ready yet.");
    HandleCompleteResult(EVideoResultType::LoadFail);
}

void GoogleAdMobController::ShowInterstitialAd(Action<EVideoResultType> call) {
    m_rewardVideoCallBack = std::move(call);
    bCalled = false;
    if (IsInterstitialAdReady()) return _androidAdmobManager->ShowInterstitialAd();
    Log::Warning("Admob Interstitial ad is not ready yet.");
    HandleCompleteResult(EVideoResultType::LoadFail);
}

void GoogleAdMobController::HandleCompleteResult(EVideoResultType result) {
    // A dropped close leaves `bCalled` unset, so a later Success of the same show still gets
    // through.
    if (result == EVideoResultType::Cancel && bNotCallClose) return;
    Deliver(result);
}

void GoogleAdMobController::HandleInterstitialCompleteResult(EVideoResultType result) {
    Log::Error("An interstitial ended by itself with result {}", int(result));
    Deliver(result);
}

void GoogleAdMobController::Deliver(EVideoResultType result) {
    if (bCalled) return;
    // Set before the call: a callback that starts the next show resets the mark, and setting it
    // afterwards would silence that show.
    bCalled = true;
    if (m_rewardVideoCallBack) m_rewardVideoCallBack(result);
}

void GoogleAdMobController::ShowBannerAd() {
    _androidAdmobManager->ShowBannerAd();
    TATools::SendWatchAd("banner", "");
}

void GoogleAdMobController::HideBannerAd() {
    _androidAdmobManager->HideBannerAd();
    TATools::SendEndWatchAd("banner", 0, "");
}

void GoogleAdMobController::ShowMediationTestSuite() {
    _androidAdmobManager->ShowMediationTestSuite();
}

bool GoogleAdMobController::GetIsVaroAdsBack() const {
    return _androidAdmobManager && _androidAdmobManager->GetIsPlayingVaroAds();
}

void GoogleAdMobController::DelayHandleVaroAds() {
    if (!GetIsVaroAdsBack()) return;
    // Only the last return counts: after returns at 10.0 s and 11.0 s the check runs once, at 12.5
    // s.
    m_varoCheck.Cancel();
    m_varoCheck = Delay::After(VaroReturnSeconds, {this, &GoogleAdMobController::HandleVaroAdsBackResult});
}

void GoogleAdMobController::HandleVaroAdsBackResult() {
    // The ad may have ended during the wait, so the state is asked again. Abnormal is not a Cancel
    // and passes the close filter.
    if (!GetIsVaroAdsBack()) return;
    _androidAdmobManager->SetPlayVaroAdsState(false);
    HandleCompleteResult(EVideoResultType::Abnormal);
}

void GoogleAdMobController::CheckPrivacyContent() {
    if (const auto center = DataCenter::Get(); center && center->m_dataCenterUser)
        center->m_dataCenterUser->m_iShowPrivacyContent = 1;
}

void GoogleAdMobController::ShowPrivacyComplete() {
    Dialogs::AlertTitled("^text_tips_title", "^text_user_consent_tips", {this, [] { Loop::RequestQuit(); }});
}

void GoogleAdMobController::ShowPrivacyContent() {
    AN_AdmobProxy::ShowPrivacyContent();
}

} // namespace Zandrel
