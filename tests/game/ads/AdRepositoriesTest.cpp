/*
 * Tests how the rewarded and banner repositories keep a stock of loaded ads, using a scripted SDK
 * in place of a real one. A repository is given the SDK, then its listener and target size, and
 * asks the SDK for ads; the script answers rewarded loads at once but holds banner loads until the
 * test answers them. Counting loads and created banners shows when the repository retries or
 * refills. Show and close events travel back through the stored callbacks to the listener.
 */
#include "game/ads/inprocess/AdRepositories.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

/// An SDK whose ads load, or fail, as the test says, and that runs main-thread actions at once.
class ScriptedSdk : public InProcessAdSdk {
public:
    struct ScriptedAd : Ad {
        explicit ScriptedAd(ScriptedSdk& sdk) : sdk(sdk) {}
        // Answers inside the call, so the repository learns the outcome before Load returns. The
        // counter goes up first and therefore includes failed loads.
        void Load(Action<bool, const std::string&> done) override {
            ++sdk.loads;
            loaded = sdk.loadsSucceed;
            done(loaded, loaded ? "ScriptedAdapter" : "no fill");
        }
        bool IsLoaded() const override { return loaded; }
        // Only keeps the events; nothing follows until the test fires one through shownAd. That is
        // a plain pointer and does not keep the ad alive.
        void Show(ShowEvents shown) override {
            events = std::move(shown);
            sdk.shownAd = this;
        }

        ScriptedSdk& sdk;
        bool loaded = false;
        ShowEvents events;
    };

    void Initialize(Action<const List<AdapterState>&> done) override { done({}); }
    void RunOnMainThread(Action<> action) override { action(); }
    void SetPauseWhileShowing(bool) override {}
    Shared<Ad> CreateAd(EKind, const std::string&) override { return MakeShared<ScriptedAd>(*this); }
    /// A banner whose load is answered when the test says.
    struct ScriptedBanner : Banner {
        void Load(Action<bool, const std::string&> done) override { answer = std::move(done); }
        void Show() override { shown = true; }
        void Hide() override { shown = false; }

        Action<bool, const std::string&> answer;
        bool shown = false;
    };
    Shared<Banner> CreateBanner(const std::string&) override {
        banners.push_back(MakeShared<ScriptedBanner>());
        return banners.back();
    }
    // Gives every load now waiting the same outcome. The waiting banners are picked out before the
    // first answer, because an answer can make the repository create more and so lengthen the
    // list. Each callback is emptied before it is called, so a load is answered once and a
    // non-empty callback marks one still pending.
    void AnswerBanners(bool loaded) {
        const auto waiting = banners.Filter([](const Shared<ScriptedBanner>& b) { return bool(b->answer); });
        for (const Shared<ScriptedBanner>& banner : waiting)
            std::exchange(banner->answer, {})(loaded, "ScriptedAdapter");
    }
    int BannersShown() const {
        return banners.Filter([](const Shared<ScriptedBanner>& b) { return b->shown; }).Count();
    }

    bool loadsSucceed = false;
    int loads = 0;
    ScriptedAd* shownAd = nullptr;
    List<Shared<ScriptedBanner>> banners;
};

class Listener : public RewardAdShowListener {
public:
    void HandleRewardedAdOpening() override {}
    void HandleRewardedAdFailedToShow(const std::string&) override {}
    void HandleRewardedAdClosed() override { ++closed; }
    void HandleUserEarnedReward(const std::string&, double) override {}
    void HandleInterstitialAdClosed() override {}
    int closed = 0;
};

using AdRepositories = GameTest;

TEST_F(AdRepositories, FailedLoadsAreTriedAgainAfterZeroFiveAndThenTwoMinutesAndAfterACloseAtOnce) {
    ScriptedSdk sdk;
    Listener listener;
    const auto repository = Node::Create("Ads")->Add<RewardAdRepository>();
    repository->SetSdk(&sdk);
    repository->InitRepository(&listener, 2);
    repository->LoadAds();
    // The target is 2, so each round makes two loads: the first round and its immediate retry give
    // 4.
    RunFrames(2);
    EXPECT_EQ(sdk.loads, 4);
    RunSeconds(4.9f);
    EXPECT_EQ(sdk.loads, 4);
    // At 5.1 seconds the five-second retry has run, giving 6. The next wait is two minutes: 119
    // seconds later it is still running, and the 1.1 seconds after that carry it past 120, giving
    // 8.
    RunSeconds(0.2f);
    EXPECT_EQ(sdk.loads, 6);
    RunSeconds(119);
    EXPECT_EQ(sdk.loads, 6);
    sdk.loadsSucceed = true;
    RunSeconds(1.1f);
    EXPECT_EQ(sdk.loads, 8);
    EXPECT_TRUE(repository->IsReady());

    // Showing takes one ad out of the stock of two. Closing it reports to the listener and refills
    // the stock within two frames, with no retry wait.
    repository->ShowRewardedAd();
    ASSERT_NE(sdk.shownAd, nullptr);
    EXPECT_EQ(repository->Count(), 1);
    sdk.shownAd->events.closed();
    RunFrames(2);
    EXPECT_EQ(listener.closed, 1);
    EXPECT_EQ(repository->Count(), 2);
}

TEST_F(AdRepositories, ABannerShowsOnlyOnceLoadedAndEveryPassAsksForTheWholeShortfall) {
    ScriptedSdk sdk;
    Listener listener;
    const auto repository = Node::Create("Ads")->Add<BannerAdRepository>();
    repository->SetSdk(&sdk);
    repository->InitRepository(&listener, 3);

    // The first show only starts loading; the banner that loads stays hidden till the next show.
    repository->ShowBannerAd();
    EXPECT_EQ(sdk.banners.Count(), 3);
    sdk.AnswerBanners(false);
    EXPECT_TRUE(repository->bannerAdList.empty());
    // The three failed loads were not retried by themselves; this show asks for three new ones,
    // which makes six in all.
    repository->ShowBannerAd();
    EXPECT_EQ(sdk.banners.Count(), 6);
    std::exchange(sdk.banners[3]->answer, {})(true, "ScriptedAdapter");
    EXPECT_EQ(sdk.BannersShown(), 0);
    // Views still loading do not count, so the refill after that load asks for the full two again.
    EXPECT_EQ(sdk.banners.Count(), 8);
    // Answers the four views still pending, indexes 4 to 7. Since refills ignore pending views,
    // the list grows past its target of 3.
    sdk.AnswerBanners(true);
    EXPECT_GT(repository->bannerAdList.Count(), 3);

    repository->ShowBannerAd();
    EXPECT_EQ(sdk.BannersShown(), 1);
    // The view shown is the one that loaded first, not the one created first.
    EXPECT_TRUE(sdk.banners[3]->shown);
    repository->CloseBannerAd();
    EXPECT_EQ(sdk.BannersShown(), 0);
}

} // namespace
} // namespace Zandrel
