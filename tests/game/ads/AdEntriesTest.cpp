/*
 * Checks the activity centre's ad entries and the cool-down sums of an ad shop row. The entry
 * tests set the player's ad state, build one real row with Row, and look at what the row shows and
 * what a tap on it does. The last test asks AdLogic directly. The service clock stands at Noon
 * throughout, apart from one short step forward, so each wait is a plain sum from there.
 */
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"
#include "game/activities/EActivityType.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoManager.h"
#include "game/ads/video/UIVideoBigRewardWindow.h"
#include "game/config/activities/ConfigActivity.h"
#include "game/config/ads/ConfigAdShop.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/shop/UIShopWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// Cuts the time of day off 1,800,000,000, leaving 1,799,971,200, and adds twelve hours to reach
// 1,800,014,400. Midday keeps the minutes a test moves well away from a change of date.
constexpr int Noon = 1'800'000'000 - 1'800'000'000 % UtilTime::DAY_SECOND + 12 * UtilTime::HOUR_SECOND;
// Has to equal the cdTime of the `new_ad_diamond_shop` row in SetUp.
constexpr int DiamondCoolDown = 300;
constexpr int DiamondsADay = 5;

/// The activity centre's two ad entries: the ad shop's and the new ad shop's diamond video.
class AdEntries : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        User().m_iUserID = 100;
        LogicMgr::Get()->InitSystemActivityLogicDic();
        UtilTime::JuageServerTimeOffset(int64_t(Noon) * 1000);
        SetTable("new_ad_diamond_shop",
                 {"id\tcountry\tlabel\tdiamond\taddDiamond\tmaxDiamond\tcdTime", "1\tdefault\tT1\t10\t5\t20\t300"});
        User().m_RegCountry = "GB";
        User().m_UserLayer = "T1";
        m_shop = MakeShared<NewAdShop>();
        // The third value is the day's number of videos, which the "spent for the day" case uses
        // up.
        m_shop->co = {0, 0, DiamondsADay};
        User().m_newAdShop = m_shop;
    }
    // Builds the row from its template under the UI's node and ties it to the logic for the type.
    // The countdown's text is not relied on until a test calls UpdateShow. A test that builds
    // several rows destroys each itself.
    static Ref<UIActivityItem> Row(EActivityType type) {
        const auto row = Assets::LoadBuiltIn<Template>("Blueprint/UI/UIActivityItem/UIActivityItem")
                             ->Instantiate<UIActivityItem>(UI::Get()->GetNode());
        row->Init({}, LogicMgr::Get()->GetSystemActivityLogic(type));
        return row;
    }

    // The same object as the user's m_newAdShop, so a change made here reaches the logic without
    // being set again.
    Shared<NewAdShop> m_shop;
};

TEST_F(AdEntries, TheDiamondVideoEntryShowsItsWaitOrWhatATapDoes) {
    struct Case {
        const char* state;
        int watchedAgo, watchedToday;
        bool button;
        const char* text;
        bool startsVideo;
    };
    // With 100 of 300 seconds gone the row shows its wait and no button. After 301 seconds and one
    // video of five, a tap starts the next. With all five watched the button stays, but a tap
    // opens the shop, as it also does during the wait.
    const Case cases[] = {
        {"cooling down", 100, 1, false, nullptr, false},
        {"ready", DiamondCoolDown + 1, 1, true, "^text_watch_ad_new", true},
        {"spent for the day", DiamondCoolDown + 1, DiamondsADay, true, "^text_ad_loading", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.state);
        m_shop->lwdt = Noon - entry.watchedAgo;
        m_shop->wdc = entry.watchedToday;
        const auto row = Row(EActivityType::NewAdShop);
        LogicMgr::Get()->m_userLogic->UpdateShow(row);
        EXPECT_EQ(row->imgBtn->IsActiveSelf(), entry.button);
        EXPECT_EQ(row->txtTime->GetNode()->IsActiveSelf(), !entry.button);
        // The label holds its key without the leading mark, so one character is skipped. A null
        // text stands for the countdown, of which only some text is asked.
        if (entry.text)
            EXPECT_EQ(row->txtBtn->Key(), entry.text + 1);
        else
            EXPECT_FALSE(row->txtTime->Text().empty());

        // Cleared so that a source left by an earlier case cannot pass for this tap's.
        VideoManager::Get()->m_openSource.clear();
        row->OnClickItem();
        Settle();
        EXPECT_EQ(VideoManager::Get()->m_openSource == "ShopAd", entry.startsVideo);
        const auto shop = UI::Get()->FindVisibleWindow<UIShopWindow>();
        EXPECT_EQ(bool(shop), !entry.startsVideo);
        if (shop) shop->Hide();
        RunSeconds(1);
        row->GetNode()->Destroy();
    }
}

// The table's one row is for the country "default" and the label T1. Both GB and US fall back to
// it, so the layer alone decides: R1 and an empty one find no row.
TEST_F(AdEntries, TheDiamondVideoEntryShowsOnlyToAPlayerWhomTheVideoWouldPay) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"GB", "T1", true}, {"US", "T1", true}, {"US", "R1", false}, {"GB", "", false}};
    UserLogic& logic = *LogicMgr::Get()->m_userLogic;
    logic.activity = MakeShared<ConfigActivity>();
    for (const auto& [country, layer, shown] : cases) {
        SCOPED_TRACE(Concat(country, " ", layer));
        User().m_RegCountry = country;
        User().m_UserLayer = layer;
        EXPECT_EQ(logic.IsShow(), shown);
    }
    // The logic belongs to LogicMgr and not to this test, so the activity lent to it is taken
    // back.
    logic.activity = nullptr;
}

TEST_F(AdEntries, TheAdShopEntryShowsNoButtonAndATapClearsItsRedPointForGood) {
    ISavedPrefs::SetBool("videoRedPoint", true, true);
    const auto row = Row(EActivityType::AdShop);
    EXPECT_FALSE(row->imgBtn->IsActiveSelf());
    row->OnClickItem();
    EXPECT_FALSE(ISavedPrefs::GetBool("videoRedPoint", true, true));
}

TEST_F(AdEntries, TheBigVideoEntryCountsDownAndATapOpensTheOfferWhichFliesIntoTheLobbysEventsButton) {
    // 3661 seconds are one hour, one minute and one second, so each part of the text is non-zero
    // and a swapped or lost part would show.
    User().m_iVideoBigExpireDate = Noon + 3661;
    ISavedPrefs::SetBool("bigVideoRedPoint", true, true);
    const auto row = Row(EActivityType::VideoBigReward);
    EXPECT_TRUE(row->imgTime->IsActiveSelf());
    EXPECT_TRUE(row->txtTime->GetNode()->IsActiveSelf());
    LogicMgr::Get()->GetSystemActivityLogic(EActivityType::VideoBigReward)->UpdateShow(row);
    EXPECT_EQ(row->txtTime->Text(), "01:01:01");

    row->OnClickItem();
    Settle();
    EXPECT_FALSE(ISavedPrefs::GetBool("bigVideoRedPoint", true, true));
    const auto offer = UI::Get()->FindVisibleWindow<UIVideoBigRewardWindow>();
    ASSERT_TRUE(offer);
    // Away from the lobby the back key closes it as any pop-up.
    offer->HandleEscape();
    EXPECT_TRUE(offer->IsHiding());
    RunSeconds(1);
    EXPECT_FALSE(offer->IsVisible());

    const auto lobby = UI::Get()->ShowWindow<UILobbyWindow>();
    Settle();
    ASSERT_TRUE(lobby->eventBtn->IsActive());
    offer->ShowWindow({});
    Settle();
    // Taken once the window has settled, to show later that the flight into the button left its
    // position as it was.
    const Vec3 rest = offer->GetNode()->Position();
    offer->HandleEscape();
    // Not hiding yet: with the lobby's button there the offer first flies. It is still visible
    // after 0.25 seconds and gone by 0.75.
    EXPECT_FALSE(offer->IsHiding());
    RunSeconds(0.25f);
    EXPECT_TRUE(offer->IsVisible());
    RunSeconds(0.5f);
    EXPECT_FALSE(offer->IsVisible());
    // The next showing starts whole, where it was.
    offer->ShowWindow({});
    Settle();
    EXPECT_TRUE(offer->IsVisible());
    EXPECT_EQ(offer->GetNode()->Position(), rest);
}

TEST_F(AdEntries, AnAdShopRowCoolsDownBetweenVideosAndLongerAfterEachReward) {
    SetTable("ad_shop", {"id\treward\tadNum\ticon\tcdTime\taddCdTime\tmaxCdTime\tmaxRewardTime\tsingleAdCdTime",
                         "7\t1,10\t3\tgem\t600\t300\t700\t4\t60"});
    AdLogic& ads = *LogicMgr::Get()->m_adLogic;
    ads.adShop = MakeShared<AdShop>();
    const auto row = ads.GetAdShopConfig(7);
    ASSERT_TRUE(row);
    // Three videos make a reward, so 3 and 6 end a round and the counts between wait only the 60
    // of a single video. After a reward the wait is 600 plus 300 for each earlier reward: 600
    // after the first, 900 after the second. Before any video it is 300.
    for (const auto& [watched, coolDown, rewards] :
         {std::tuple{0, 300, 0}, {1, 60, 0}, {2, 60, 0}, {3, 600, 1}, {5, 60, 1}, {6, 900, 2}}) {
        ads.adShop->twDic.Set(7, watched);
        // The last video is set at the clock's own time, so the whole cool-down is still left.
        ads.adShop->wtDic.Set(7, Noon);
        EXPECT_EQ(ads.GetAdShopCdTime(row), coolDown) << watched;
        EXPECT_EQ(ads.GetAdShopRewardCount(row), rewards) << watched;
        // The time shown is capped; whether a video may start is not.
        EXPECT_EQ(ads.GetLeftCdTime(row), std::min(coolDown, 700)) << watched;
        // 700 seconds later the waits of 300, 60 and 600 are over, but the one of 900 is not,
        // although the time shown for it was only 700. The clock then goes back to Noon for the
        // next pass.
        UtilTime::JuageServerTimeOffset(int64_t(Noon + 700) * 1000);
        EXPECT_EQ(ads.CanWatchShopAd(7), coolDown <= 700) << watched;
        UtilTime::JuageServerTimeOffset(int64_t(Noon) * 1000);
    }
    // Id 8 has no row in the table, and the count for a missing row is 999 rather than 0.
    EXPECT_EQ(ads.GetAdShopRewardCount(ads.GetAdShopConfig(8)), 999);
}

} // namespace
} // namespace Zandrel
