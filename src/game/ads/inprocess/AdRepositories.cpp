/*
 * Keeps a stock of ads loaded ahead for showing. For full-screen ads, LoadAds fills the list up to
 * the preload count, OnAdLoaded waits for the last answer and discards failures, and ReadyLoadAds
 * plans the next try with a growing wait. Showing takes an ad out of the list, and closing it
 * starts the refill. Banners keep separate lists for loading and loaded views, and refill on
 * success and on close. InitRepository must come first, as it sets the listener and the count.
 */
#include "game/ads/inprocess/AdRepositories.h"

#include "game/kernel/Constant.h"

namespace Zandrel {

REGISTER_COMPONENT(RewardAdRepository)
REGISTER_COMPONENT(InterstitialAdRepository)
REGISTER_COMPONENT(BannerAdRepository)

namespace {

constexpr float SecondRetry = 5;
constexpr float LaterRetries = 120;

} // namespace

void FullScreenAdRepository::InitRepository(RewardAdShowListener* listener, int preloadCount) {
    m_showDelegate = listener;
    m_iPreloadCount = preloadCount;
    m_sUnitId = UnitId();
}

void FullScreenAdRepository::LoadAds() {
    if (m_bIsLoading || m_adList.Count() >= m_iPreloadCount) {
        Log::Info("In-process ads: no load is needed");
        m_scheduledLoad.Cancel();
        return;
    }
    DropUnloaded();
    // With a preload count of 3 and one loaded ad left, two loads start and the pass ends with the
    // second answer.
    m_iLoadingCount = m_iPreloadCount - m_adList.Count();
    // The count is fixed before the first load starts: an answer that comes back at once may end the pass and drop
    // ads from the list while it is still being filled.
    for (int missing = m_iLoadingCount; missing > 0; --missing) {
        const Shared<InProcessAdSdk::Ad> ad = m_sdk->CreateAd(Kind(), m_sUnitId);
        // Listed before its load starts, so an answer that comes at once finds the ad in the list
        // and can keep or drop it.
        m_adList.push_back(ad);
        ad->Load({this, [this](bool loaded, const std::string& detail) {
                      loaded ? Log::Info("In-process ad loaded by {}", detail)
                             : Log::Warning("In-process ad failed to load: {}", detail);
                      OnAdLoaded();
                  }});
    }
}

void FullScreenAdRepository::OnAdLoaded() {
    // Successes and failures both count down, and only the last answer of a pass goes on. Dropping
    // earlier would remove ads that are still loading.
    if (--m_iLoadingCount > 0) return;
    m_bIsLoading = false;
    bool dropped = false;
    DropUnloaded(&dropped);
    // A pass in which each ad loaded drops nothing and plans no retry.
    if (dropped) m_sdk->RunOnMainThread({this, &FullScreenAdRepository::ReadyLoadAds});
}

void FullScreenAdRepository::ReadyLoadAds() {
    // Cancels the earlier plan, so at most one load is waiting.
    m_scheduledLoad.Cancel();
    m_scheduledLoad = Delay::After(m_fLoadInvokeTime, {this, &FullScreenAdRepository::LoadAds});
    // The wait just used is raised for the next time: starting from 0 the tries wait 0, 5, 120 and
    // then 120 seconds again.
    m_fLoadInvokeTime = m_fLoadInvokeTime < SecondRetry ? SecondRetry : LaterRetries;
}

bool FullScreenAdRepository::IsReady() const {
    return m_adList.Any([](const Shared<InProcessAdSdk::Ad>& ad) { return ad->IsLoaded(); });
}

void FullScreenAdRepository::ShowRewardedAd() {
    const int index = m_adList.FindIndex([](const Shared<InProcessAdSdk::Ad>& ad) { return ad->IsLoaded(); });
    if (index < 0) return;
    // Held here while it is on screen, because it leaves the list on the next line and IsReady
    // must no longer count it.
    rewardedAdShowing = m_adList[index];
    m_adList.erase(m_adList.begin() + index);
    InProcessAdSdk::ShowEvents events{
        .opening = {this,
                    [this] {
                        OnShown("opening");
                        m_showDelegate->HandleRewardedAdOpening();
                    }},
        .failedToShow = {this,
                         [this](const std::string& message) {
                             OnShown("failed to show: " + message);
                             m_showDelegate->HandleRewardedAdFailedToShow(message);
                         }},
        .closed = {this,
                   [this] {
                       OnShown("closed");
                       // The ad raising the event lives till its handler returns.
                       const Shared<InProcessAdSdk::Ad> closing = std::move(rewardedAdShowing);
                       Closed();
                       // After a show the waits start over, so the replacement is loaded without
                       // the delay that earlier failures had built up.
                       m_fLoadInvokeTime = 0;
                       m_sdk->RunOnMainThread({this, &FullScreenAdRepository::ReadyLoadAds});
                   }},
        .earnedReward = {this,
                         [this](const std::string& type, double amount) {
                             OnShown(Format("earned {} {}", amount, type));
                             m_showDelegate->HandleUserEarnedReward(type, amount);
                         }},
        .leavingApplication = {this, [this] { OnShown("leaving the application"); }},
    };
    // An interstitial is heard opening, closing and leaving the game; a rewarded ad all but the last.
    if (Kind() == InProcessAdSdk::EKind::Interstitial) {
        events.failedToShow = nullptr;
        events.earnedReward = nullptr;
    } else {
        events.leavingApplication = nullptr;
    }
    rewardedAdShowing->Show(std::move(events));
}

void FullScreenAdRepository::DropUnloaded(bool* dropped) {
    // Runs from the back, so erasing an entry does not shift those still to be checked. The flag
    // is only ever raised here; the caller sets it to false first.
    for (int i = m_adList.Count() - 1; i >= 0; --i) {
        if (m_adList[i]->IsLoaded()) continue;
        m_adList.erase(m_adList.begin() + i);
        if (dropped) *dropped = true;
    }
}

void FullScreenAdRepository::OnShown(const std::string& what) {
    Log::Info("In-process ad: {}", what);
}

std::string RewardAdRepository::UnitId() const {
    return Constant::GetRewardedAdUnitId();
}

void RewardAdRepository::Closed() {
    // Closing is the one event that the two full-screen kinds report through different listener
    // methods.
    m_showDelegate->HandleRewardedAdClosed();
}

std::string InterstitialAdRepository::UnitId() const {
    return Constant::GetInterstitialAdUnitId();
}

void InterstitialAdRepository::Closed() {
    m_showDelegate->HandleInterstitialAdClosed();
}

void BannerAdRepository::InitRepository(RewardAdShowListener* listener, int preloadCount) {
    showDelegate = listener;
    preLoadCount = preloadCount;
}

void BannerAdRepository::LoadAds() {
    // Only loaded views count here; those still loading are in the other list.
    if (bannerAdList.Count() >= preLoadCount) return;
    isLoadingBannerAd = true;
    // A view counts only once it has loaded, so a pass may start more than the list lacks.
    for (int i = bannerAdList.Count(); i < preLoadCount; ++i) {
        const Shared<InProcessAdSdk::Banner> banner = m_sdk->CreateBanner(adUnitId);
        // The repository holds a view while it loads; the view holds its load's answer, so the answer holds the
        // view only weakly.
        loadingBanners.push_back(banner);
        banner->Load({this, [this, weak = std::weak_ptr(banner.Pointer())](bool loaded, const std::string& adapter) {
                          const Shared<InProcessAdSdk::Banner> view(weak.lock());
                          if (!view) return;
                          // The local reference keeps the view alive past this line. A loaded view
                          // then moves into the other list, while a failed one is let go when the
                          // handler returns.
                          loadingBanners.Remove(view);
                          loaded ? HandleBannerAdLoadedSucess(view) : HandleBannerAdLoadedFail(adapter);
                      }});
    }
}

void BannerAdRepository::HandleBannerAdLoadedSucess(const Shared<InProcessAdSdk::Banner>& banner) {
    // Loaded views wait hidden until ShowBannerAd picks one.
    banner->Hide();
    bannerAdList.push_back(banner);
    // Tops up the stock. With a count of 2 and an empty list, the first success starts a third
    // load while the second is still running.
    LoadAds();
}

void BannerAdRepository::HandleBannerAdLoadedFail(const std::string& adapter) {
    // A failure plans no retry of its own; the next load comes from another view's success, from a
    // close, or from a request to show with an empty list.
    Log::Error("In-process banner failed to load from {}", adapter);
}

void BannerAdRepository::ShowBannerAd() {
    // An empty list only starts a load. The view arrives hidden, so the caller has to ask again to
    // see it.
    if (bannerAdList.empty()) return LoadAds();
    // The shown view stays at the front, since new ones are added at the back; CloseBannerAd
    // relies on that to find it.
    bannerAdList.front()->Show();
}

void BannerAdRepository::CloseBannerAd() {
    if (bannerAdList.empty()) return;
    bannerAdList.front()->Hide();
    // A closed view is not used again; it leaves the list so that the load below sees the gap and
    // fetches a new one.
    bannerAdList.erase(bannerAdList.begin());
    LoadAds();
}

} // namespace Zandrel
