#include "standin/host/ads/AdClipPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "game/resources/ResLoader.h"
#include "standin/host/Host.h"
#include "standin/host/ads/RewardNotice.h"

namespace Zandrel::StandIn {

REGISTER_COMPONENT(AdClipPlayer)
REGISTER_COMPONENT(AdBanner)

namespace {

using EKind = AdPlan::EKind;

Ref<AdClipPlayer> s_current;
Ref<AdBanner> s_banner;

/// The clips are drawn for this network and built in.
std::string ClipPath(bool rewarded) {
    const char* name = rewarded ? "HostAds/clip_rewarded" : "HostAds/clip_interstitial";
    return Files::Join(Assets::ContentFolder(), Assets::BuiltInFile(EAssetKind::Video, name));
}

void Journal(const std::string& line) {
    Host::Get().Record(line);
}

} // namespace

Ref<AdClipPlayer> AdClipPlayer::Current() {
    return s_current;
}

void AdClipPlayer::Play(bool rewarded, AdPlan plan, std::string gaid) {
    if (s_current) s_current->OwnNode().Destroy();
    const auto player =
        ResLoader::LoadInstance<AdClipPlayer>(ResLoader::LoadBlueprint("Blueprint/UI/AdClipPlayer/AdClipPlayer"));
    player->OwnNode().KeepAcrossScenes();
    player->m_rewarded = rewarded;
    player->m_plan = std::move(plan);
    player->m_gaid = std::move(gaid);
    player->m_close->SetActive(rewarded);
    player->m_close->onClick.Add(player, [player] { player->Close(); });
    player->m_skip->onClick.Add(player, [player] { player->Close(); });
    player->m_video->SetSource(ClipPath(rewarded));
    player->m_video->SetVolume(0);
    player->m_video->onPrepared.Add(player, [player] {
        player->m_picture->SetTexture(player->m_video->GetTexture());
        player->m_video->Play();
    });
    player->m_video->Prepare();
    s_current = player;
    Journal(Concat("ad shown ", rewarded ? "rewarded" : "interstitial"));
    player->StartRoutine(player->Run());
}

Routine AdClipPlayer::Run() {
    const float length = m_rewarded ? RewardedSeconds : InterstitialSeconds;
    while (true) {
        Reach(std::min(m_elapsed, length));
        if (m_plan.kind == EKind::Close && m_elapsed >= m_plan.seconds && !m_ended) co_return Close();
        if (m_elapsed >= length && !m_ended) {
            m_ended = true;
            if (m_rewarded && m_plan.kind != EKind::Silent) Earn();
        }
        const bool settled = !m_rewarded || m_plan.kind == EKind::Silent || m_noticeDone;
        if (m_elapsed >= length + LingerSeconds && settled) co_return Close();
        co_await NextFrame();
        m_elapsed += Time::UnscaledDelta();
    }
}

void AdClipPlayer::Reach(float seconds) {
    const int left =
        std::max(0, Numbers::Truncate(std::ceil((m_rewarded ? RewardedSeconds : InterstitialSeconds) - seconds)));
    m_clock->SetLiteralText(Format("0:{:02}", left));
    if (!m_rewarded && seconds >= SkipAfterSeconds) m_skip->SetActive(true);
}

void AdClipPlayer::Earn() {
    RewardNotice::Send(m_gaid, {this, [this] {
                                    m_noticeDone = true;
                                    m_earned = true;
                                    Journal("ad earned");
                                    TellGame("OnUserEarnedReward");
                                }});
}

void AdClipPlayer::Close() {
    const bool reports = m_plan.kind != EKind::Silent;
    Journal("ad dismissed");
    if (reports) TellGame(m_rewarded ? "OnAdDismissedFullScreenContent" : "OnUserEarnedReward");
    s_current = nullptr;
    OwnNode().Destroy();
}

void AdBanner::SetShown(bool shown) {
    if (shown == bool(s_banner)) return;
    if (!shown) {
        s_banner->OwnNode().Destroy();
        s_banner = nullptr;
        return;
    }
    s_banner = ResLoader::LoadInstance<AdBanner>(ResLoader::LoadBlueprint("Blueprint/UI/AdBanner/AdBanner"));
    s_banner->OwnNode().KeepAcrossScenes();
}

bool AdBanner::IsShown() {
    return bool(s_banner);
}

} // namespace Zandrel::StandIn
