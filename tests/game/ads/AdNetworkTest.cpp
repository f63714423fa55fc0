/*
 * Drives the ad controller, the video manager and two ad windows against a scripted host, so no ad
 * SDK is involved. Calls go out through HostBridge into ScriptedAdHost, which records each static
 * method name and answers readiness queries; the ad's events come back through Tell, which sends
 * them over the same bridge to the receiver named AndroidAdmobManager. Results reach the tests
 * through recording callbacks. Timers and countdowns move on only when a test runs frames or
 * seconds, so the order of Tell and RunSeconds calls is the timeline under test.
 */
#include "game/ads/EVideoResultType.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/VideoManager.h"
#include "game/ads/video/UIAdLoadingWindow.h"
#include "game/ads/video/UIForceVideoSkipWindow.h"
#include "game/kernel/LevelStartor.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/support/ServiceTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// An ad manager of the host's that has a clip ready when told, and records what it is asked.
class ScriptedAdHost : public IHost {
public:
    Json Call(const std::string&, const Arguments&) override { return {}; }
    Json CallStatic(const std::string&, const std::string& method, const Arguments&) override {
        // Recorded before any answer is given, so readiness queries stand in the list beside show
        // requests and a test should look for a name rather than a position.
        calls.push_back(method);
        if (method == "AN_IsRewardedAdReady" || method == "AN_IsInterstitialAdReady") return ready;
        return {};
    }
    // Runs the task on the spot, so a host call made inside it is already in the list when the
    // posting code continues.
    void runOnUiThread(Action<> task) override { task(); }
    void SignInWithApple(int, Action<const AppleCredential&>, Action<const std::string&> onError) override {
        onError("none here");
    }
    void Deliver(const std::string&, const Json&) override {}

    bool ready = true;
    List<std::string> calls;
};

// Plays one host event. A message that the bridge does not accept fails here, under its method
// name, rather than later as a missing result. The assertion leaves only this helper; the calling
// test goes on.
void Tell(const std::string& method, const std::string& text = {}) {
    ASSERT_TRUE(HostBridge::SendMessage("AndroidAdmobManager", method, text)) << method;
}

class AdNetwork : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        HostBridge::Install(&m_host);
    }
    // The bridge holds the address of a fixture member, so it is cleared before the base teardown
    // runs and before the fixture is destroyed.
    void TearDown() override {
        HostBridge::Install(nullptr);
        ServiceTest::TearDown();
    }

    /// The results that a show delivers, for this sequence of the host's callbacks.
    List<EVideoResultType> Deliveries(bool rewarded, bool notCallClose,
                                      std::initializer_list<std::pair<const char*, const char*>> callbacks) {
        // The recorder holds this local by reference, so the events of a show have to be told
        // before the function returns.
        List<EVideoResultType> results;
        const Action<EVideoResultType> record{this, [&results](EVideoResultType result) { results.push_back(result); }};
        GoogleAdMobController& controller = *GoogleAdMobController::Get();
        rewarded ? controller.ShowRewardedAd(record, notCallClose) : controller.ShowInterstitialAd(record);
        for (const auto& [method, text] : callbacks) Tell(method, text);
        return results;
    }

    ScriptedAdHost m_host;
};

using enum EVideoResultType;

TEST_F(AdNetwork, EachShowDeliversAtMostOneResultAndACommonWatchNeverACancel) {
    struct Case {
        bool rewarded, notCallClose;
        std::initializer_list<std::pair<const char*, const char*>> callbacks;
        List<EVideoResultType> expected;
    };
    // The rows share one controller and run in order. In the third, the close comes first with
    // notCallClose off, so Cancel is delivered and the later reward adds nothing. A failure text
    // that is a number, 502, gives Abnormal; an empty or wordy one gives ShowFail.
    const Case cases[] = {
        {true, true, {{"OnUserEarnedReward", ""}, {"OnAdDismissedFullScreenContent", ""}}, {Success}},
        {true, true, {{"OnAdDismissedFullScreenContent", ""}}, {}},
        {true, false, {{"OnAdDismissedFullScreenContent", ""}, {"OnUserEarnedReward", ""}}, {Cancel}},
        {true, true, {{"OnAdFailedToShowFullScreenContent", "502"}}, {Abnormal}},
        {true, true, {{"OnAdFailedToShowFullScreenContent", ""}, {"OnUserEarnedReward", ""}}, {ShowFail}},
        {true, true, {{"OnAdFailedToShowFullScreenContent", "broken"}}, {ShowFail}},
        // An interstitial keeps the filter and the earned mark of the rewarded show before it.
        {false, true, {{"OnAdDismissedFullScreenContent", ""}, {"OnUserEarnedReward", ""}}, {Success}},
    };
    // The failure message reads the first callback, so a row needs at least one.
    for (const Case& show : cases)
        EXPECT_EQ(Deliveries(show.rewarded, show.notCallClose, show.callbacks), show.expected)
            << show.callbacks.begin()->first;

    // With no ad ready, LoadFail arrives from the show call itself, without any host event.
    m_host.ready = false;
    EXPECT_EQ(Deliveries(true, true, {}), List<EVideoResultType>{LoadFail});
}

TEST_F(AdNetwork, AnAdThatTookThePlayerAwayIsBrokenOffShortlyAfterTheLastReturn) {
    List<EVideoResultType> results;
    GoogleAdMobController& controller = *GoogleAdMobController::Get();
    controller.ShowRewardedAd({this, [&results](EVideoResultType result) { results.push_back(result); }}, true);
    Tell("OnCustomPlayCallback", "com.varo.ads.mediation.VaroCustomEvent");
    // The second call restarts the wait. After the next 1.2 seconds, 2.2 have passed since the
    // first call but only 1.2 since the second, and nothing is delivered yet; at 1.7 seconds the
    // result comes, and two more seconds bring no second one.
    controller.DelayHandleVaroAds();
    RunSeconds(1);
    controller.DelayHandleVaroAds();
    RunSeconds(1.2f);
    EXPECT_TRUE(results.empty());
    RunSeconds(0.5f);
    EXPECT_EQ(results, List<EVideoResultType>{Abnormal});
    RunSeconds(2);
    EXPECT_EQ(results.Count(), 1);
}

TEST_F(AdNetwork, AStartWhileTheServiceIsAskedLeavesThePendingWatchAlone) {
    List<std::string> heard;
    const auto hear = [&](const char* who) {
        return Action<EVideoResultType>{this,
                                        [&heard, who](EVideoResultType r) { heard.push_back(Concat(who, int(r))); }};
    };
    VideoManager& videos = *VideoManager::Get();
    videos.StartWatch("videoChapter", hear("first "), 0, 0, true, "");
    // The first watch is still waiting for the service, so this one is refused through its own
    // callback, with result value 3, and the open source stays that of the first.
    videos.StartWatch("DoubleReward", hear("second "), 0, 0, true, "");
    RunFrames(2);
    EXPECT_EQ(heard, List<std::string>{"second 3"});
    EXPECT_EQ(videos.m_openSource, "videoChapter");
    // The service's acceptance of the first start plays the first watch.
    videos.HandleStartCallback();
    EXPECT_TRUE(m_host.calls.Contains("AN_ShowRewardedAd"));
    Tell("OnUserEarnedReward");
    RunFrames(2);
    EXPECT_EQ(heard, (List<std::string>{"second 3", "first 0"}));
}

TEST_F(AdNetwork, TheSkipWindowCountsDownInGameTimeAndOnlyThenConfirms) {
    EnterScene(EDomain::Lobby);
    int confirmed = 0;
    const auto window = UI::Get()->GetWindow<UIForceVideoSkipWindow>();
    // Adds one for Success only, so another result would leave the count as it was.
    window->ShowWindow({this, [&confirmed](EVideoResultType result) { confirmed += result == Success; }});
    RunSeconds(6.05f);
    EXPECT_EQ(window->mCountdown, 9);
    // Nine seconds are still left, so this click must have no effect.
    window->OnClickConfirm();
    EXPECT_EQ(confirmed, 0);
    RunSeconds(9);
    window->OnClickConfirm();
    EXPECT_EQ(confirmed, 1);
    RunSeconds(1);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(AdNetwork, ARunOfVideosStartsAtNoneDone) {
    EnterScene(EDomain::Lobby);
    const auto window = UI::Get()->GetWindow<UIAdLoadingWindow>();
    window->Show();
    window->SetCount(2);
    window->StartCountDown(Success);
    window->StartCountDown(Success);
    EXPECT_EQ(window->curCount, 2);
    // Setting the count again, even to the same number, clears progress: curCount goes from 2 back
    // to 0. Three additions against a count of 2 then end at 0, not at 3.
    window->SetCount(2);
    EXPECT_EQ(window->curCount, 0);
    window->AddCount();
    window->AddCount();
    window->AddCount();
    EXPECT_EQ(window->curCount, 0);
}

} // namespace
} // namespace Zandrel
