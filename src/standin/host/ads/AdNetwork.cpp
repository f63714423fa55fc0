#include "standin/host/ads/AdNetwork.h"

#include "engine/scene/Delay.h"
#include "standin/host/Host.h"
#include "standin/host/HostSheet.h"
#include "standin/host/ads/AdClipPlayer.h"

namespace Zandrel::StandIn {

namespace {

using Arguments = IHost::Arguments;
using EKind = AdPlan::EKind;

std::unique_ptr<AdNetwork> s_network;
const bool s_endsWithTheGame = Loop::Join(EPhase::Reset, [] { s_network.reset(); });

} // namespace

void TellGame(const std::string& method, const std::string& text) {
    Host::Get().Record(Concat("ad callback ", method, text.empty() ? "" : " ", text));
    HostBridge::SendMessage(AdNetwork::Receiver, method, text);
}

AdNetwork& AdNetwork::Get() {
    if (!s_network) s_network.reset(new AdNetwork());
    return *s_network;
}

Json AdNetwork::Init(Phone& phone, const Arguments&) {
    if (phone.Fact("adPrivacy") == "1") Delay::AfterRealSeconds(0, Action<>([] { TellGame("CheckPrivacyContent"); }));
    return {};
}

Json AdNetwork::IsRewardedAdReady(Phone&, const Arguments&) {
    return Get().m_filled[int(EFormat::Rewarded)];
}

Json AdNetwork::IsInterstitialAdReady(Phone&, const Arguments&) {
    return Get().m_filled[int(EFormat::Interstitial)];
}

Json AdNetwork::ShowRewardedAd(Phone& phone, const Arguments&) {
    Get().Show(phone, EFormat::Rewarded);
    return {};
}

Json AdNetwork::ShowInterstitialAd(Phone& phone, const Arguments&) {
    Get().Show(phone, EFormat::Interstitial);
    return {};
}

Json AdNetwork::ShowBannerAd(Phone&, const Arguments&) {
    if (Get().m_filled[int(EFormat::Banner)]) AdBanner::SetShown(true);
    return {};
}

Json AdNetwork::HideBannerAd(Phone&, const Arguments&) {
    AdBanner::SetShown(false);
    return {};
}

Json AdNetwork::ShowMediationTestSuite(Phone&, const Arguments&) {
    HostSheet::Ask("The ad network's test suite: every source answers.", Action<bool>([](bool) {}));
    return {};
}

Json AdNetwork::ShowPrivacyContent(Phone&, const Arguments&) {
    HostSheet::Ask("Let the ad network personalise the ads that it shows you?",
                   Action<bool>([](bool) { TellGame("ShowPrivacyComplete"); }));
    return {};
}

void AdNetwork::SetFill(EFormat format, bool filled) {
    m_filled[int(format)] = filled;
}

void AdNetwork::Plan(AdPlan plan) {
    m_plans.push_back(std::move(plan));
}

bool AdNetwork::IsPlaying() const {
    return bool(AdClipPlayer::Current());
}

AdPlan AdNetwork::TakePlan() {
    if (m_plans.empty()) return {};
    AdPlan plan = m_plans.front();
    m_plans.erase(m_plans.begin());
    return plan;
}

void AdNetwork::Show(Phone& phone, EFormat format) {
    const AdPlan plan = TakePlan();
    const bool rewarded = format == EFormat::Rewarded;
    if (plan.kind == EKind::Fail) return TellGame("OnAdFailedToShowFullScreenContent", plan.code);
    if (plan.kind == EKind::Vanish) {
        Host::Get().Record("ad shown elsewhere");
        return TellGame("OnCustomPlayCallback", VanishingAdapter);
    }
    if (plan.kind != EKind::Silent) {
        TellGame("OnCustomPlayCallback", OwnAdapter);
        TellGame("OnAdShowedFullScreenContent");
    }
    AdClipPlayer::Play(rewarded, plan, phone.Fact("gaid"));
}

} // namespace Zandrel::StandIn
