#include "game/ads/AdLogic.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/video/UIVideoBigRewardWindow.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

/// An offer that lasts well past the test.
constexpr int OfferEnd = 2'000'000'000;

/// The ads' claims against the local service, which decides each reward once.
class AdClaims : public ServiceTest {
protected:
    void SignIn() {
        HttpMsgReq::SendLoginReq("ads-guest", "ads-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Control("expect sent 6 code=0");
        RunFrames(3);
    }
    void TearDown() override {
        Constant::AdMode = true;
        ServiceTest::TearDown();
    }
};

// The answer to the big video's claim is cut after the service paid: the claim goes again, and the service's first
// answer shows the reward and ends the offer.
TEST_F(AdClaims, ABigVideoRewardWhoseAnswerIsLostIsAskedForAgainAndShownOnce) {
    SignIn();
    EnterScene(EDomain::Lobby);
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    // A tester's video counts as watched at once; with ads off none is played.
    Control(Format("set user.tester=1 user.videoBigExpireDate={}", OfferEnd));
    User().m_iVideoBigExpireDate = OfferEnd;
    Constant::AdMode = false;
    const auto offer = UI::Get()->GetWindow<UIVideoBigRewardWindow>();
    offer->ShowWindow({});
    RunFrames(3);

    Control("forget");
    Control("fault 124 cut");
    offer->OnClickWatch();
    Control("expect sent 124 replayed=true");
    ASSERT_TRUE(RunUntil([] { return UI::Get()->IsWindowVisible<UICongratulationsWindow>(); }));
    EXPECT_EQ(User().m_iVideoBigExpireDate, 0);
    Control("expect sent 124 count 2");
    Control("expect user.videoBigExpireDate=0");
    TakeErrors();
}

// The same for a video of the ad shop: its row pays once, and its caller hears of it once.
TEST_F(AdClaims, AnAdShopVideoWhoseAnswerIsLostIsAskedForAgainAndPaysOnce) {
    SignIn();
    EnterScene(EDomain::Lobby);
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    Control("set user.tester=1 user.adShopEnable=1");
    HttpMsgReq::SendUserInfoReq();
    Control("expect sent 6 code=0");
    RunFrames(3);
    AdLogic& ads = *LogicMgr::Get()->m_adLogic;
    ASSERT_TRUE(ads.GetAdShop());
    Constant::AdMode = false;

    Control("forget");
    Control("fault 403 cut");
    List<EVideoResultType> heard;
    ads.WatchAd(1, {Owner::None(), [&heard](EVideoResultType result) { heard.push_back(result); }});
    Control("expect sent 403 replayed=true");
    ASSERT_TRUE(RunUntil([] { return UI::Get()->IsWindowVisible<UICongratulationsWindow>(); }));
    EXPECT_EQ(heard, List<EVideoResultType>{EVideoResultType::Success});
    EXPECT_EQ(ads.GetCurDayWatchTimes(ads.GetAdShopConfig(1)), 1);
    Control("expect sent 403 count 2");
    TakeErrors();
}

} // namespace
} // namespace Zandrel
