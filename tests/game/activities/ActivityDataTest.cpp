/*
 * Checks how activity records and banners travel from a login into the logic objects, the caches
 * and the windows that show them. The fixtures sign a player in and pin the server clock; the
 * tests then hand records to `LoginInit` and banners to `Init`, and read the outcome through the
 * logic registered for a type or from the nodes of a window. Logics, saved preferences and the
 * clock are reached through global state, so tests that register a logic of their own take it out
 * again. Time passes by setting the clock, and frames are run only to let the interface catch up.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Template.h"
#include "game/activities/ActivityCoverLogic.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/ActivityRechargeLogic.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/RebateRechargeLogic.h"
#include "game/activities/UIActivityBookWindow.h"
#include "game/activities/UIActivityWindow.h"
#include "game/activities/books/UIActivityBookReadRewardWindow.h"
#include "game/activities/books/UIActivityBuyOutWindow.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/activities/entries/UIAllTicketFreeActWindow.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/shop/UIShopWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {
namespace {

constexpr int Hour = UtilTime::HOUR_SECOND;
constexpr auto Rebate = ECustomActivity::TYPE_RECHARGE_REBATE;
constexpr auto Double = ECustomActivity::TYPE_RECHARGE_DOUBLE;
constexpr auto Cover = ECustomActivity::ACTIVITY_COVER;

/// A signed-in player with the activities of a fresh login, and the clock at a known instant.
class ActivityData : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Set before any login, because the cache of custom activities is kept by account; the
        // cache test moves to 101 to find none.
        User().m_iUserID = 100;
        // `Custom` and the login look a logic up by its type, so both dictionaries have to be
        // filled first.
        LogicMgr::Get()->InitSystemActivityLogicDic();
        LogicMgr::Get()->InitCustomActivityLogicDic();
        // 1,800,000,000 lies 28,800 seconds past a UTC midnight, so `Noon` is 1,799,971,200 +
        // 43,200 = 1,800,014,400. `Running` reads this clock, so it has to be set before a test
        // makes its records.
        SetClock(Noon);
    }
    /// 12:00 UTC of a day.
    static constexpr int64_t Noon = 1'800'000'000 - 1'800'000'000 % UtilTime::DAY_SECOND + 12 * Hour;

    // The offset is given in milliseconds. The 64-bit parameter matters: 1.8 billion times 1000
    // would overflow an int.
    static void SetClock(int64_t unixSeconds) { UtilTime::JuageServerTimeOffset(unixSeconds * 1000); }
    // Seconds in an int: 1,800,014,400 is still below 2,147,483,647, even with the 40 hours that
    // one test adds.
    static int Now() { return UtilTime::GetServerTime(); }
    static DataCenterActivity& Data() { return *DataCenter::Get()->m_dataCenterActivity; }
    static Ref<CustomActivityLogic> Custom(ECustomActivity type) {
        return LogicMgr::Get()->GetCustomActivityLogic(type);
    }
    /// Shown and running for an hour either side of now.
    static DataCustomActivity Running(int id, ECustomActivity type, std::string param = "") {
        // Showing and starting coincide, as do ending and hiding, so a test that needs a preview
        // or an ended but visible activity moves one of the four times itself. They count from the
        // clock at the call, not from `Noon`.
        return {.actiId = id,
                .actiType = int(type),
                .showTime = Now() - Hour,
                .startTime = Now() - Hour,
                .endTime = Now() + Hour,
                .hideTime = Now() + Hour,
                .param = std::move(param)};
    }
    template <class Row>
    static Ref<Row> Make(const std::string& name) {
        // The name serves as folder and file: "UIActivityItem" loads
        // "Blueprint/UI/UIActivityItem/UIActivityItem". The row hangs directly under the
        // interface's own node, outside any window.
        return Assets::LoadBuiltIn<Template>(Concat("Blueprint/UI/", name, '/', name))
            ->Instantiate<Row>(UI::Get()->GetNode());
    }
    static ActivityBanner Banner(EFuncType type, int id, int module, int sort) {
        // The last three arguments are all ints, so a swap would compile: `Banner(SystemActivity,
        // 5, 1, 30)` is function 5 on tab 1 with sort 30.
        return {.funcId = id, .funcType = int(type), .moduleType = module, .sort = sort};
    }
};

TEST_F(ActivityData, ParsesParametersProgressAndTheLookupsByIndex) {
    // In the parameter `##` parts the groups and `#` the fields of one, while the picture and the
    // note are split at commas.
    DataCustomActivity bare{.note = "x,0", .param = "1#100##2#200", .image = "a,0,b", .extendParam = "a#0"};
    bare.Init(nullptr, nullptr);
    EXPECT_EQ(bare.m_param, (List<List<std::string>>{{"1", "100"}, {"2", "200"}}));
    // Without a record of the player's, both arrays still get a zero for each of the two parameter
    // groups, so an index into the groups is valid in them too.
    EXPECT_EQ(bare.m_processArray, (List<int>{0, 0}));
    EXPECT_EQ(bare.m_awardStateArray, (List<int>{0, 0}));
    EXPECT_EQ(bare.GetImageName(0), "a");
    // The second picture is "0", which stands for none. It gives the same empty string as index 7,
    // which is past the end.
    EXPECT_EQ(bare.GetImageName(1), "");
    EXPECT_EQ(bare.GetImageName(7), "");
    EXPECT_EQ(bare.GetNote(1), "");
    // Here "0" is a value and comes back as it stands, unlike in the picture and the note; a
    // negative index gives the empty string.
    EXPECT_EQ(bare.GetExtendParams(1), "0");
    EXPECT_EQ(bare.GetExtendParams(-1), "");

    // Progress as the player's record has it; a piece that is no number reads 0, an empty award list as zeros.
    DataCustomActivity played{.param = "1#100##2#200"};
    const DataUserCustomActivity progress{.actiId = 1, .process = "3,x", .getAward = ""};
    played.Init(&progress, nullptr);
    EXPECT_EQ(played.m_processArray, (List<int>{3, 0}));
    EXPECT_EQ(played.m_awardStateArray, (List<int>{0, 0}));
    played.UpdateAwardState(1);
    // Index 5 lies beyond the two awards and is ignored, so only the second state turns to 1.
    played.UpdateAwardState(5);
    EXPECT_EQ(played.m_awardStateArray, (List<int>{0, 1}));

    DataCustomActivity empty;
    empty.Init(nullptr, nullptr);
    // An empty parameter makes no group at all, rather than one group with an empty field.
    EXPECT_TRUE(empty.m_param.empty());
    EXPECT_EQ(empty.GetExtendParams(0), "");
}

TEST_F(ActivityData, TimeTestsHoldAtBothEndsAndTheDailyResetCountsUtcDates) {
    // Shown from Noon to Noon + 5 and running from Noon + 1. At Noon it is only shown, at Noon + 5
    // both tests still hold because the last second counts, and at Noon + 6 both fail.
    const DataCustomActivity window{
        .showTime = Now(), .startTime = Now() + 1, .endTime = Now() + 5, .hideTime = Now() + 5};
    EXPECT_TRUE(window.IsShow());
    EXPECT_FALSE(window.IsValid());
    SetClock(Noon + 5);
    EXPECT_TRUE(window.IsShow());
    EXPECT_TRUE(window.IsValid());
    SetClock(Noon + 6);
    EXPECT_FALSE(window.IsShow());
    EXPECT_FALSE(window.IsValid());

    // Late on one UTC day, and five minutes after midnight: the first read gives zeros.
    SetClock(Noon + 11 * Hour + 55 * 60);
    // Initialised at 23:55 and read at 23:59 of the same date, the 4 stands. At 00:05 only ten
    // minutes have gone by, but the UTC date is another one, and that alone brings the reset.
    DataCustomActivity daily{.param = "1#1", .resetType = 1};
    const DataUserCustomActivity progress{.process = "4", .getAward = "1"};
    daily.Init(&progress, nullptr);
    SetClock(Noon + 11 * Hour + 59 * 60);
    EXPECT_EQ(daily.GetProcess(), List<int>{4});
    SetClock(Noon + 12 * Hour + 5 * 60);
    EXPECT_EQ(daily.GetProcess(), List<int>{0});
    // Cleared by the `GetProcess` call above, not by the clock, so this check has to come after
    // it.
    EXPECT_EQ(daily.m_awardStateArray, List<int>{0});

    // Reset type 0 keeps its progress over a change of date: Noon + 40 hours is 04:00 two days
    // later, and the 4 is still there.
    DataCustomActivity kept{.param = "1#1", .resetType = 0};
    kept.Init(&progress, nullptr);
    SetClock(Noon + 40 * Hour);
    EXPECT_EQ(kept.GetProcess(), List<int>{4});
}

TEST_F(ActivityData, LoginHandsEachActivityToItsLogicAndAnEmptyKeyTakesTheAccountsCache) {
    DataCustomActivity early = Running(1, Cover);
    early.image = "spring,x";
    DataCustomActivity later = Running(2, Cover);
    later.image = "autumn";
    // Progress finds its activity by `actiId`, so the 5 belongs to the second record alone.
    const List<DataUserCustomActivity> progress{{.actiId = 2, .process = "5"}};
    Data().LoginInit("k1", {early, later, Running(3, ECustomActivity(99))}, progress, {});

    // Of two of one type the later is kept; it runs, so the lobby's cover takes its first picture.
    ASSERT_TRUE(Custom(Cover)->activity);
    EXPECT_EQ(Custom(Cover)->GetActivityId(), 2);
    EXPECT_EQ(LogicMgr::Get()->m_ActivityCoverLogic->GetCoverPrefix(), "autumn");
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::CustomActivityKey, true), "k1");

    // A later login with an empty key reads the account's cache; another account has none.
    LogicMgr::Get()->InitCustomActivityLogicDic();
    // Key and list are both empty and the logics were just rebuilt, so the record found next can
    // only have come from the cache. The progress is handed in anew and joined to it, which gives
    // the {5} below.
    Data().LoginInit("", {}, progress, {});
    ASSERT_TRUE(Custom(Cover)->activity);
    EXPECT_EQ(Custom(Cover)->activity->m_processArray, List<int>{5});
    EXPECT_EQ(Custom(Cover)->GetBannerImage(), "autumn");

    User().m_iUserID = 101;
    // Rebuilt once more, or the record of account 100 could still sit in its logic and the check
    // for none would fail for the wrong reason.
    LogicMgr::Get()->InitCustomActivityLogicDic();
    Data().LoginInit("", {}, {}, {});
    EXPECT_FALSE(Custom(Cover)->activity);
    EXPECT_EQ(LogicMgr::Get()->m_ActivityCoverLogic->GetCoverPrefix(), "");

    // A cache that cannot be read counts as none.
    ISavedPrefs::SetString(ISavedPrefs::CustomActivityData, "[{", true);
    // The stored text breaks off inside its first object, so parsing fails, and the login has to
    // go on without a record instead of throwing.
    Data().LoginInit("", {}, {}, {});
    EXPECT_FALSE(Custom(Cover)->activity);
}

TEST_F(ActivityData, SystemActivitiesAreShownOnlyWithARowAndTheLastRowOfATypeWins) {
    // The second column is the activity's id and the third its type. Both rows are of type 5, so
    // its logic ends up with id 6 and "code_b" from the second; type 6 has no row and stays
    // hidden, although a 6 appears among the ids.
    SetTable("activity", {"id\tactivityId\tactivityType\tbannerImg\tnote\tpayid", "1\t5\t5\tcode_a\ta\t0",
                          "2\t6\t5\tcode_b\tb\t0"});
    // Looked up before the login: the logics exist with or without a row, and the login fills in
    // the same objects.
    const auto code = LogicMgr::Get()->GetSystemActivityLogic(EActivityType(5));
    const auto vip = LogicMgr::Get()->GetSystemActivityLogic(EActivityType(6));
    ASSERT_TRUE(code && vip);
    Data().LoginInit("", {}, {}, {});
    EXPECT_TRUE(code->IsShow());
    EXPECT_EQ(code->GetActivityId(), 6);
    EXPECT_EQ(code->GetBannerImage(), "code_b");
    EXPECT_FALSE(vip->IsShow());
    // A system activity does not count as limited, while the custom rebate in the banner test
    // does.
    EXPECT_FALSE(code->IsLimit());
}

TEST_F(ActivityData, TheDotsOfTheCodeAdAndOfferWallEntriesGoAtTheFirstTapForGood) {
    SetTable("activity", {"id\tactivityId\tactivityType\tbannerImg\tnote\tpayid", "1\t5\t5\tcode\ta\t0",
                          "2\t14\t14\twall\tb\t0", "3\t18\t18\tads\tc\t550"});
    Data().LoginInit("", {}, {}, {});
    for (const int type : {5, 14, 18}) {
        SCOPED_TRACE(type);
        const auto logic = LogicMgr::Get()->GetSystemActivityLogic(EActivityType(type));
        ASSERT_TRUE(logic);
        EXPECT_TRUE(logic->HaveRedPoint());
        // The tap is given no row and has to work without one. The second tap shows that the dot
        // is put out, not toggled.
        logic->OnClickItem({});
        logic->OnClickItem({});
        EXPECT_FALSE(logic->HaveRedPoint());
    }
    // The wall cannot open yet: the player is told it is on its way.
    RunFrames(5);
    EXPECT_TRUE(Shows("^text_loading"));
    // Another login sets the activities up again, yet the dot stays out, so its dismissal must not
    // depend on what a login replaces.
    Data().LoginInit("", {}, {}, {});
    EXPECT_FALSE(LogicMgr::Get()->GetSystemActivityLogic(EActivityType(14))->HaveRedPoint());
}

TEST_F(ActivityData, BannersGroupByTabAndFunctionAndTheLatestUpdateReplacesThem) {
    using enum EFuncType;
    Data().Init("b1",
                {Banner(SystemActivity, 5, 1, 30), Banner(CustomActivity, 1, 2, 10), Banner(SystemActivity, 6, 1, 20),
                 Banner(EFuncType(7), 8, 1, 5)},
                "^text_festival");
    // Stamped with the server's time. The centre goes by this stamp to decide whether the banners
    // are of today.
    EXPECT_EQ(Data().mRefreshTime, Now());
    EXPECT_EQ(Data().m_festivalName, "^text_festival");
    // Sorted by `sort` within a tab; a function type outside the four is on its tab but not found by function.
    const auto offers = Data().GetActivityList(1);
    ASSERT_TRUE(offers);
    List<int> ids;
    for (const auto& banner : *offers) ids.push_back(banner.funcId);
    // Sorts 5, 20 and 30 belong to functions 8, 6 and 5. Function 1 is on tab 2 and therefore
    // missing here.
    EXPECT_EQ(ids, (List<int>{8, 6, 5}));
    EXPECT_FALSE(Data().GetActivityBannerDataByFuncType(EFuncType(7), 8));
    // A tab without banners has no list, not an empty one, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(Data().GetActivityList(3));

    // Function 6 moves from tab 1 to tab 2 and function 5 is dropped, which leaves tab 1 without a
    // list.
    Data().Init("b2", {Banner(SystemActivity, 6, 2, 40)}, "");
    EXPECT_FALSE(Data().GetActivityBannerDataByFuncType(SystemActivity, 5));
    ASSERT_TRUE(Data().GetActivityBannerDataByFuncType(SystemActivity, 6));
    EXPECT_EQ(Data().GetActivityBannerDataByFuncType(SystemActivity, 6)->moduleType, 2);
    EXPECT_FALSE(Data().GetActivityList(1));

    // A new key with an empty list is stored, keeps this run's banners, and leaves none for the next start.
    Data().Init("b3", {}, "");
    EXPECT_TRUE(Data().GetActivityBannerDataByFuncType(SystemActivity, 6));
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::ActBannerKey, false), "b3");
    // A second object takes the part of the next start: it knows nothing of the first one's memory
    // and has only the saved state to go by.
    DataCenterActivity next;
    next.Init("", {}, "");
    EXPECT_FALSE(next.GetActivityBannerDataByFuncType(SystemActivity, 6));
    // With nothing restored the stamp stays 0, so an empty start does not pass for a refresh made
    // today.
    EXPECT_EQ(next.mRefreshTime, 0);
}

TEST_F(ActivityData, AnEmptyKeyTakesTheDevicesBannerCache) {
    Data().Init("b1", {Banner(EFuncType::SystemActivity, 5, 1, 30)}, "^text_festival");
    DataCenterActivity next;
    // The title given here is empty as well; the cached one comes back together with the banners.
    next.Init("", {}, "");
    ASSERT_TRUE(next.GetActivityBannerDataByFuncType(EFuncType::SystemActivity, 5));
    EXPECT_EQ(next.m_festivalName, "^text_festival");
}

TEST_F(ActivityData, BannerGettersReadTheBannerAtEveryCall) {
    Data().LoginInit("k", {Running(1, Rebate)}, {}, {});
    const auto rebate = Custom(Rebate);
    // No banner has arrived yet, and the getter answers 0 instead of failing on the missing one.
    EXPECT_EQ(rebate->GetSortId(), 0);
    Data().Init("b1", {Banner(EFuncType::CustomActivity, int(Rebate), 2, 30)}, "");
    EXPECT_EQ(rebate->GetSortId(), 30);
    EXPECT_EQ(rebate->GetModuleType(), 2);
    EXPECT_EQ(rebate->GetFuncType(), 2);
    EXPECT_EQ(rebate->GetFuncId(), int(Rebate));
    // Nothing tells the logic about the new banners. The changed sort shows that it holds no copy
    // from the earlier reading.
    Data().Init("b2", {Banner(EFuncType::CustomActivity, int(Rebate), 1, 12)}, "");
    EXPECT_EQ(rebate->GetSortId(), 12);
    EXPECT_TRUE(rebate->IsLimit());
}

/// Lights its red point when asked to.
class RedActivity : public CustomActivityLogic {
public:
    // Constant, so where no point is counted the reason must lie in the checks for showing and
    // running.
    bool HaveRedPoint() override { return true; }
};

TEST_F(ActivityData, RedPointsCountOnlyLogicsThatAreShownOrRun) {
    const auto logic = MakeShared<RedActivity>();
    // `logic` is what owns the object, and the dictionary gets a `Ref` made from the raw pointer.
    // The entry is therefore removed in the last line, before the owner goes.
    LogicMgr::Get()->customActivityLogicDic.Set(Double, Ref<CustomActivityLogic>(logic.Get()));
    Data().Init("b", {Banner(EFuncType::CustomActivity, int(Double), 2, 1), Banner(EFuncType::GeneralGift, 3, 2, 2)},
                "");
    // The logic would light up if asked, but it has no record yet and so neither shows nor runs.
    EXPECT_FALSE(Data().HavePoint());

    // Shown but not yet running: no red point.
    DataCustomActivity soon = Running(1, Double);
    // `showTime` remains an hour back while the start moves a minute ahead, which separates being
    // shown from running.
    soon.startTime = Now() + 60;
    Data().LoginInit("k", {soon}, {}, {});
    EXPECT_TRUE(logic->IsShow());
    EXPECT_FALSE(logic->IsValid());
    EXPECT_FALSE(logic->GetValid());
    EXPECT_TRUE(logic->GetShow());
    EXPECT_FALSE(Data().HavePoint());

    Data().LoginInit("k2", {Running(1, Double)}, {}, {});
    EXPECT_TRUE(Data().HavePoint());
    EXPECT_TRUE(Data().CheckRedPoint(2));
    // The lit banner is on tab 2, so tab 1 stays dark although the check over all tabs reports a
    // point.
    EXPECT_FALSE(Data().CheckRedPoint(1));
    LogicMgr::Get()->customActivityLogicDic.Remove(Double);
}

TEST_F(ActivityData, RechargeActivitiesBoostTheirQuotaOfPurchasesRebateFirst) {
    // The top-up 201 of 20 diamonds: the rebate's quota is the third number, the double's the second.
    Data().LoginInit("k", {Running(1, Rebate, "201,0,2#x"), Running(2, Double, "201,1#x##202,1#y")}, {}, {});
    // The lookup over both activities. It decides anew at each call, so the same object gives
    // other answers as the quotas run out.
    ActivityRechargeLogic& shop = *LogicMgr::Get()->m_ActivityRechargeLogic;
    EXPECT_EQ(shop.GetInfullActivityValue(201), 20);
    EXPECT_EQ(shop.GetInfullActivity(201)->actiId, 1);

    const auto rebate = LogicMgr::Get()->rebateRechargeLogic;
    // The quota is 2, so the first purchase leaves the activity open and the second finishes it.
    rebate->AddProcess({201});
    EXPECT_FALSE(rebate->IsFinish());
    rebate->AddProcess({201});
    EXPECT_TRUE(rebate->IsFinish());
    // The rebate's quota is used up, so the double one answers, once.
    EXPECT_EQ(shop.GetInfullActivity(201)->actiId, 2);
    // Passes through the data centre, which finds the logic from the type's number. The double's
    // quota for 201 is 1, so this one purchase uses it up and no activity is left to answer.
    Data().AddProcess(int(Double), {201});
    EXPECT_FALSE(shop.GetInfullActivity(201));
    EXPECT_EQ(shop.GetInfullActivityValue(201), 0);
    // Item 1 is in neither list and gets the same 0 as an item whose quota is spent.
    EXPECT_EQ(shop.GetInfullActivityValue(1), 0);
}

// An activity that has ended, or not begun, boosts nothing though its record is held: purchases are no longer counted
// toward its quota, and the service pays no extra.
TEST_F(ActivityData, ARechargeActivityThatDoesNotRunBoostsNothing) {
    // Each misses its period by a single second, one past the end and one before the start; on the
    // end or the start itself it would still count as running.
    DataCustomActivity ended = Running(1, Rebate, "201,0,2#x"), early = Running(2, Double, "201,1#x");
    ended.endTime = Now() - 1;
    early.startTime = Now() + 1;
    Data().LoginInit("k", {ended, early}, {}, {});
    ActivityRechargeLogic& shop = *LogicMgr::Get()->m_ActivityRechargeLogic;
    EXPECT_EQ(shop.GetInfullActivityValue(201), 0);
    EXPECT_FALSE(shop.GetInfullActivity(201));
}

// A tap on either top-up activity's row opens the shop, where its boosted items are.
TEST_F(ActivityData, ATapOnARechargeRowOpensTheShop) {
    InstallPackedContent();
    Data().LoginInit("k", {Running(1, Rebate, "201,0,2#x"), Running(2, Double, "201,1#x")}, {}, {});
    for (const ECustomActivity type : {Rebate, Double}) {
        SCOPED_TRACE(int(type));
        // Removed first, so that a shop seen in the second round was opened by that round's tap
        // and is not left over from the first.
        UI::Get()->RemoveWindow<UIShopWindow>();
        const auto row = Make<UIActivityItem>("UIActivityItem");
        row->Init({}, Ref<ActivityLogic>(Custom(type).Get()));
        row->OnClickItem();
        RunSeconds(1);
        EXPECT_TRUE(UI::Get()->IsWindowVisible<UIShopWindow>());
    }
    TakeErrors();
}

TEST_F(ActivityData, ProgressForACustomTypeThatDoesNotRunIsDropped) {
    DataCustomActivity over = Running(1, Rebate, "201,0,2#x");
    // `hideTime` is untouched, so the record is still shown and held by its logic; only its run is
    // over.
    over.endTime = Now() - 1;
    Data().LoginInit("k", {over}, {}, {});
    Data().AddProcess(int(Rebate), {201});
    // One zero for the single parameter group. A purchase that was counted would have raised it.
    EXPECT_EQ(Custom(Rebate)->activity->m_processArray, List<int>{0});
}

TEST_F(ActivityData, ARowShowsItsBannerPictureOnlyFromInsideTheLobbysFiles) {
    InstallPackedContent();
    // The first name climbs out of the folder, the second is well formed but names no picture.
    // Both have to end at the default banner.
    for (const std::string image : {"../../../../../../etc/passwd", "no_such_banner"}) {
        DataCustomActivity named = Running(1, Cover);
        named.image = image;
        Data().LoginInit("k", {named}, {}, {});
        const auto row = Make<UIActivityItem>("UIActivityItem");
        row->Init({}, Custom(Cover));
        RunSeconds(1);
        EXPECT_TRUE(row->objDefualtBanner->IsActiveSelf()) << image;
        EXPECT_FALSE(row->imgBanner->GetNode()->IsActiveSelf()) << image;
        EXPECT_FALSE(row->imgTime->IsActiveSelf());
        TakeErrors();
    }
}

/// A tap that reaches for a window gone, or past the end of a list.
class FaultyTapActivity : public CustomActivityLogic {
public:
    explicit FaultyTapActivity(bool gone) : m_gone(gone) {}
    // With `m_gone` the first statement throws, since an empty `Ref` is used, and the indexing is
    // not reached. Without it, index 3 of an empty list is what throws.
    void OnClickItem(const Ref<UIActivityItem>&) override {
        if (m_gone) (void)Ref<UIActivityItem>()->IsShow();
        (void)List<int>{}[3];
    }

private:
    bool m_gone;
};

// Something gone costs the player a notice; any other fault is left to the tap's boundary, to be seen as one.
TEST_F(ActivityData, ATapThatFindsSomethingGoneTellsThePlayerAndOtherFaultsStayFaults) {
    InstallPackedContent();
    // Reads and clears in one go: the alert is removed, so the next call reports on the next tap
    // alone.
    const auto alertShown = [] {
        const auto alert = UI::Get()->FindWindow<UIAlertWindow>();
        const bool shown = alert && alert->IsVisible();
        if (alert) UI::Get()->RemoveWindow(alert);
        return shown;
    };
    const auto gone = MakeShared<FaultyTapActivity>(true);
    const auto overrun = MakeShared<FaultyTapActivity>(false);
    const auto row = Make<UIActivityItem>("UIActivityItem");
    row->Init({}, Ref<ActivityLogic>(gone.Get()));
    // Returns normally, because the row itself catches this fault and turns it into an alert.
    row->OnClickItem();
    EXPECT_TRUE(alertShown());

    const auto other = Make<UIActivityItem>("UIActivityItem");
    other->Init({}, Ref<ActivityLogic>(overrun.Get()));
    // This fault passes through the row to the caller, and no alert may appear as well.
    EXPECT_THROW(other->OnClickItem(), Error);
    EXPECT_FALSE(alertShown());
    TakeErrors();
}

TEST_F(ActivityData, ACustomRowShadesOnceItsActivityEnds) {
    InstallPackedContent();
    const auto logic = MakeShared<RedActivity>();
    // Takes the place of the double's own logic, so the row has a red point to show from the
    // start.
    LogicMgr::Get()->customActivityLogicDic.Set(Double, Ref<CustomActivityLogic>(logic.Get()));
    DataCustomActivity record = Running(1, Double);
    Data().LoginInit("k", {record}, {}, {});
    const auto row = Make<UIActivityItem>("UIActivityItem");
    row->Init({}, Ref<ActivityLogic>(logic.Get()));
    // Called directly, so the checks do not depend on when the row would refresh itself.
    row->UpdateShow();
    EXPECT_TRUE(row->GetNode()->IsActiveSelf());
    EXPECT_FALSE(row->imgShade->IsActiveSelf());
    // The mark goes with the red point, which this logic keeps lit, so the later fall to 0 comes
    // from the activity's end and not from the point.
    EXPECT_FLOAT_EQ(row->aniNew->Alpha(), 1);
    EXPECT_FALSE(row->txtTime->Text().empty());

    // Past its end but still shown: shaded, no mark.
    SetClock(Noon + Hour + 1);
    // At one second past the end the record would be hidden too; moving `hideTime` on leaves the
    // shade as the thing under test. The change goes to the logic's own record, as `record` was
    // copied into the list given to the login.
    logic->activity->hideTime = Now() + Hour;
    row->UpdateShow();
    EXPECT_TRUE(row->imgShade->IsActiveSelf());
    EXPECT_FLOAT_EQ(row->aniNew->Alpha(), 0);
    // Hidden once its banner's time is over.
    SetClock(Noon + 3 * Hour);
    row->UpdateShow();
    EXPECT_FALSE(row->GetNode()->IsActiveSelf());
    LogicMgr::Get()->customActivityLogicDic.Remove(Double);
    TakeErrors();
}

TEST_F(ActivityData, AllTicketFreeHasAPreviewAndARunEachWithItsOwnRedPoint) {
    AllTicketFreeActLogic& free = *LogicMgr::Get()->m_AllTicketFreeActLogic;
    // Without a record the activity counts as finished and has id 0, so a caller can ask before
    // any login has brought one.
    EXPECT_TRUE(free.IsActivityFinish());
    EXPECT_EQ(free.GetActId(), 0);

    // Shown from now, running from an hour on.
    DataCustomActivity record = Running(7, ECustomActivity::ALL_TICKET_FREE);
    // Four different times make three phases: a preview in the first hour, the run in the second,
    // and a third hour in which the activity is over but still shown.
    record.showTime = Now();
    record.startTime = Now() + Hour;
    record.endTime = Now() + 2 * Hour;
    record.hideTime = Now() + 3 * Hour;
    Data().LoginInit("k", {record}, {}, {});
    EXPECT_TRUE(free.HasFreeAct());
    EXPECT_FALSE(free.IsActivityEnable());
    EXPECT_TRUE(free.HaveRedPoint());
    // Puts out the preview's dot alone; the run has its own, which is lit again at the start
    // below.
    free.HideRed();
    EXPECT_FALSE(free.HaveRedPoint());

    // This is the start second itself, and it already counts as running.
    SetClock(Noon + Hour);
    EXPECT_TRUE(free.IsActivityEnable());
    EXPECT_FALSE(free.IsActivityFinish());
    EXPECT_TRUE(free.HaveRedPoint());
    free.HideRed();
    EXPECT_FALSE(free.HaveRedPoint());

    // Past its end the record is still shown, in its preview again; past its show period there is none.
    SetClock(Noon + 2 * Hour + 1);
    EXPECT_FALSE(free.IsActivityEnable());
    EXPECT_TRUE(free.IsActivityFinish());
    SetClock(Noon + 3 * Hour + 1);
    EXPECT_FALSE(free.HasFreeAct());
    // Past the show period the remaining time is an empty text, not a negative span.
    EXPECT_EQ(free.GetActRemainTime(), "");
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

// Each announcement is a new login followed by showing the one pop-up again, so a test can
// announce several times and watch the content change.
struct AllTicketFreePopUp : ActivityData {
    // `GetWindow` yields the window even before it was first shown, unlike `FindWindow`, whose
    // result the tests check before use.
    static Ref<UIAllTicketFreeActWindow> PopUp() { return UI::Get()->GetWindow<UIAllTicketFreeActWindow>(); }
    static Ref<Node> Part(std::string_view id) { return PopUp()->GetNode()->FindDescendant(id); }
    static void Announce(int startsIn, std::string title) {
        DataCustomActivity record = Running(7, ECustomActivity::ALL_TICKET_FREE);
        // Seconds from now: a positive number gives a preview, since the record has been shown for
        // an hour already, and zero or a negative one a run under way. The end stays an hour
        // ahead, so the start has to be below that.
        record.startTime = Now() + startsIn;
        record.extendParam = std::move(title);
        Data().LoginInit("k", {record}, {}, {});
        PopUp()->ShowWindow();
        Settle();
    }
};

TEST_F(AllTicketFreePopUp, ThePreviewGivesTheStartAndTheRunItsPeriod) {
    InstallPackedContent();
    Announce(Hour / 2, "all_ticket_free_title");
    EXPECT_TRUE(Part("preContent")->IsActiveSelf());
    EXPECT_FALSE(Part("goContent")->IsActiveSelf());
    EXPECT_TRUE(Part("titleImg")->IsActiveSelf());
    EXPECT_TRUE(Shows(UtilString::GetTimeFormat(Now() + Hour / 2, "yyyy/MM/dd")));
    // Begun half an hour ago, so the run's content replaces the preview's. The end is still `Now()
    // + Hour`, the date expected after the dash.
    Announce(-Hour / 2, "all_ticket_free_title");
    EXPECT_TRUE(Part("goContent")->IsActiveSelf());
    EXPECT_TRUE(Shows(Concat("-", UtilString::GetTimeFormat(Now() + Hour, "yyyy/MM/dd"))));
    // Away from the lobby the button only closes the pop-up.
    Tap("UIAllTicketFreeActWindow/btnGo");
    Settle();
    EXPECT_FALSE(PopUp()->IsVisible());
}

TEST_F(AllTicketFreePopUp, ATitleThatIsMissingOrLeavesItsFolderStaysHidden) {
    InstallPackedContent();
    // Leaving the folder, naming nothing and being empty all come to the same: the picture is off
    // and the text takes its place.
    for (const std::string title : {"../../../../banner/292/banner_code", "no_such_title", ""}) {
        Announce(0, title);
        EXPECT_FALSE(Part("titleImg")->IsActiveSelf()) << title;
        EXPECT_TRUE(Part("titleText")->IsActiveSelf()) << title;
        TakeErrors();
    }
}

// The title has words, so each language with art of its own shows its edition; one without falls back to English.
TEST_F(AllTicketFreePopUp, TheTitleSpeaksThePlayersLanguageWhereItsArtHasOne) {
    InstallPackedContent();
    // The suffix is not the enumerator's name: `GE` expects "_de". `ID` is the case without art of
    // its own, so it expects the plain name.
    const struct {
        ELanguageType language;
        const char* shown;
    } cases[] = {
        {ELanguageType::EN, "all_ticket_free_title"},    {ELanguageType::FR, "all_ticket_free_title_fr"},
        {ELanguageType::GE, "all_ticket_free_title_de"}, {ELanguageType::RU, "all_ticket_free_title_ru"},
        {ELanguageType::ID, "all_ticket_free_title"},
    };
    for (const auto& c : cases) {
        // Set before the announcement, so that the window is shown in this language from the
        // outset.
        UserData().m_curLanguage.SetValue(c.language);
        Announce(0, "all_ticket_free_title");
        const Ref<Image> title = Part("titleImg")->Get<Image>();
        // The picture may turn active some frames after the window shows, so the test waits for it
        // before looking at its sprite.
        EXPECT_TRUE(RunUntil([&] { return title->GetNode()->IsActiveSelf(); })) << c.shown;
        // Ends the test here, as the next line would read the name of a sprite that is not there.
        ASSERT_TRUE(title->GetSprite()) << c.shown;
        EXPECT_EQ(title->GetSprite()->name, c.shown);
    }
}

TEST_F(AllTicketFreePopUp, OutsideItsShowPeriodThePopUpClosesItself) {
    Announce(0, "");
    // The record hides at Noon + 1 hour. An hour after that the login's record is still held, so
    // it is the pop-up that has to notice and close.
    SetClock(Noon + 2 * Hour);
    PopUp()->ShowWindow();
    Settle();
    EXPECT_FALSE(PopUp()->IsVisible());
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

struct ActivityBooks : WindowTest {
    static void Know(int id, std::string name) {
        // Name and id go into the resource and into its base record alike, so both describe the
        // same book, in the player's current language.
        auto base = MakeShared<BookBase>();
        base->BookName = name;
        base->BigBookId = id;
        base->Language = int(UserData().m_curLanguage.value());
        BookData().ParseOfficialBook(
            {OfficialBookRes{.BookSource = 1, .BookId = id, .bookKey = name, .bookBase = base}});
    }
    /// The names on the cards that show, in their order.
    static List<std::string> Shown() {
        List<std::string> names;
        const Ref<Node> list =
            UI::Get()->FindWindow<UIActivityBookWindow>()->GetNode()->FindDescendant("scrollContent");
        // Cards no longer needed are switched off but remain children, so the inactive ones have
        // to be passed over.
        for (const Ref<Node>& card : list->Children())
            if (card->IsActiveSelf()) names.push_back(card->FindDescendant("txtNote")->Get<Label>()->Text());
        return names;
    }
};

TEST_F(ActivityBooks, ShownAgainWithFewerBooksItHidesTheOthersAndKeepsTheRestInTheNewOrder) {
    // The window is given ids alone, so the books must be known beforehand for their names to
    // appear on the cards.
    Know(11, "Eleven");
    Know(12, "Twelve");
    Know(13, "Thirteen");
    const auto window = UI::Get()->GetWindow<UIActivityBookWindow>();
    window->ShowWindow(4, {11, 12, 13});
    Settle();
    EXPECT_EQ(Shown(), (List<std::string>{"Eleven", "Twelve", "Thirteen"}));
    window->ShowWindow(4, {13, 11});
    Settle();
    EXPECT_EQ(Shown(), (List<std::string>{"Thirteen", "Eleven"}));
    // Still three children: the card without a book is kept inactive, not destroyed.
    EXPECT_EQ(window->GetNode()->FindDescendant("scrollContent")->Children().Count(), 3);
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using ActivityCentre = ActivityData;

TEST_F(ActivityCentre, BannersOfAnEarlierUtcDayAreFetchedAgainBeforeTheCentreFills) {
    InstallPackedContent();
    SetTable("activity", {"id\tactivityId\tactivityType\tbannerImg\tnote\tpayid", "1\t5\t5\tcode\ta\t0"});
    Data().LoginInit("", {}, {}, {});
    // Tab 2 is the events tab, so the one row of this activity is expected under "eventContent".
    Data().Init("k", {Banner(EFuncType::SystemActivity, 5, 2, 1)}, "");
    const auto rows = [] {
        const Ref<Node> events = UI::Get()->FindWindow<UIActivityWindow>()->GetNode()->FindDescendant("eventContent");
        return events->Children().Count();
    };
    // Refreshed a minute before UTC midnight, opened a minute after it: the centre waits for the service's banners.
    SetClock(Noon + 12 * Hour - 60);
    // Replaces the stamp of Noon that `Init` left. With 23:59 here and 00:01 on the clock, only
    // two minutes lie between them, but the date has changed.
    Data().mRefreshTime = Now();
    SetClock(Noon + 12 * Hour + 60);
    UI::Get()->GetWindow<UIActivityWindow>()->ShowWindow();
    RunFrames(2);
    // Banners are held in memory, yet none of yesterday's may be laid out while the centre waits.
    EXPECT_EQ(rows(), 0);
    TakeErrors();
    // Refreshed at midnight itself: the same day, so it fills at once.
    Data().mRefreshTime = Now() - 60;
    UI::Get()->GetWindow<UIActivityWindow>()->ShowWindow();
    RunFrames(2);
    EXPECT_EQ(rows(), 1);
    TakeErrors();
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using BuyOutWindow = ActivityData;

TEST_F(BuyOutWindow, TheRulesOpenOnceForEachActivityAndAWindowOfOneBookDoesNotDrag) {
    InstallPackedContent();
    // A single book makes a single card with nothing to turn to, which is why dragging is expected
    // to be off below.
    BookData().m_listActivityBuyOutBooks = {77};
    const auto record = MakeShared<DataCustomActivity>(Running(1, ECustomActivity::BUYOUT_BOOK));
    const auto window = UI::Get()->GetWindow<UIActivityBuyOutWindow>();
    // The rules only tell: they offer nothing to confirm.
    const auto rulesShown = [] {
        const auto alert = UI::Get()->FindWindow<UIAlertWindow>();
        const bool shown = alert && alert->IsVisible();
        if (shown) {
            EXPECT_FALSE(alert->GetNode()->FindDescendant("btnConfirm")->IsActiveSelf());
        }
        // Removed whether visible or not, so the next call cannot take this alert for a new one.
        if (alert) UI::Get()->RemoveWindow(alert);
        return shown;
    };
    window->ShowWindow(record);
    EXPECT_TRUE(rulesShown());
    window->ShowWindow(record);
    // The same record again: its rules have been seen and stay closed.
    EXPECT_FALSE(rulesShown());
    SetClock(Noon + Hour);
    // Made after the clock moved, so with the start set below it runs from Noon + 1 hour. It
    // differs from the first in both id and start, and its rules open although those of the first
    // were already seen.
    auto later = MakeShared<DataCustomActivity>(Running(2, ECustomActivity::BUYOUT_BOOK));
    later->startTime = Now();
    window->ShowWindow(later);
    EXPECT_TRUE(rulesShown());
    EXPECT_TRUE(window->GetNode()->FindDescendant("cardCollection")->Get<CardCollection>()->disableDrag);
    TakeErrors();
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using ReadRewardWindow = ActivityData;

TEST_F(ReadRewardWindow, OnlyTheFrontCardShowsItsDecoration) {
    InstallPackedContent();
    BookWheelLogic& wheel = *LogicMgr::Get()->m_bookWheelLogic;
    // The carousel takes its books from this list, so it is filled before the window is shown. It
    // belongs to a shared logic and is therefore emptied again at the end.
    wheel.activityWheelList = {{.bookId = 71}, {.bookId = 72}, {.bookId = 73}};
    const auto window = UI::Get()->GetWindow<UIActivityBookReadRewardWindow>();
    window->ShowWindow(MakeShared<DataCustomActivity>(Running(1, ECustomActivity::READ_REWARD)));
    // By card, in carousel order.
    const auto decorations = [&] {
        // The cards are named by their index in the list, so looking them up by name gives list
        // order however the carousel has arranged its children.
        const auto cards = window->GetNode()->FindDescendant("cardCollection")->Get<CardCollection>();
        List<float> alphas;
        for (const char* name : {"0", "1", "2"})
            alphas.push_back(cards->GetCardByName(name)->FindDescendant("canvasGroup")->Get<Group>()->Alpha());
        return alphas;
    };
    // The second argument is the index of the front card: 0 gives {1, 0, 0} and 2 gives {0, 0, 1}.
    window->RefreshTop({}, 0);
    // The alphas are compared exactly, so any fade must have ended before they are read.
    RunSeconds(1);
    EXPECT_EQ(decorations(), (List<float>{1, 0, 0}));
    window->RefreshTop({}, 2);
    RunSeconds(1);
    EXPECT_EQ(decorations(), (List<float>{0, 0, 1}));
    // Three books can be turned, so dragging stays on, unlike in the window with one book.
    EXPECT_FALSE(window->GetNode()->FindDescendant("cardCollection")->Get<CardCollection>()->disableDrag);
    wheel.activityWheelList.clear();
    TakeErrors();
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

/// An entry of the centre whose showing and red point the test sets; it draws nothing on its row.
class TabbedActivity : public CustomActivityLogic {
public:
    // Read at each call, so a test can flip them while the centre is open.
    bool shown = true, red = false;
    bool IsShow() override { return shown; }
    // Tied to `shown`, so that an entry which shows also runs; without that the red point of a
    // custom activity would not be counted.
    bool IsValid() override { return shown; }
    bool HaveRedPoint() override { return red; }
    void InitShow(const Ref<UIActivityItem>&) override {}
    void UpdateShow(const Ref<UIActivityItem>&) override {}
    void RefreshShow() override {}
};

/// The centre over three entries registered in place of the types below.
class CentreTabs : public ActivityData {
protected:
    void SetUp() override {
        ActivityData::SetUp();
        InstallPackedContent();
        for (ECustomActivity type : Types) {
            logics.push_back(MakeShared<TabbedActivity>());
            // The count is taken after the push, so the records get the ids 1, 2 and 3.
            logics.back()->activity = MakeShared<DataCustomActivity>(Running(logics.Count(), type));
            // Replaces the logics that the base `SetUp` registered, which is why that has to run
            // first.
            LogicMgr::Get()->customActivityLogicDic.Set(type, Ref<CustomActivityLogic>(logics.back().Get()));
        }
        // A stamp of today lets the centre fill at once; one of an earlier UTC day would make it
        // wait for new banners.
        Data().mRefreshTime = Now();
    }
    void TearDown() override {
        // The entries go while `logics` still owns the objects, so none is left referring to one
        // that is gone.
        for (ECustomActivity type : Types) LogicMgr::Get()->customActivityLogicDic.Remove(type);
        ActivityData::TearDown();
    }
    // This order fixes what `Logic(i)` means: 0 is the rebate, 1 the double and 2 the cover.
    static constexpr ECustomActivity Types[] = {Rebate, Double, Cover};
    TabbedActivity& Logic(int i) { return *logics[i]; }
    static Ref<UIActivityWindow> Open() {
        const auto window = UI::Get()->GetWindow<UIActivityWindow>();
        window->ShowWindow();
        RunFrames(30);
        return window;
    }
    static Ref<Node> Part(const Ref<UIActivityWindow>& window, std::string_view id) {
        return window->GetNode()->FindDescendant(id);
    }
    List<Shared<TabbedActivity>> logics;
};

TEST_F(CentreTabs, TheFirstOpeningFrontsEventsOnlyWhenItAloneHasARedPoint) {
    struct Case {
        bool offersRed, eventsRed;
        EActivityModuleType front;
    };
    for (const Case& c :
         {Case{true, true, EActivityModuleType::Offers}, Case{false, false, EActivityModuleType::Offers},
          Case{true, false, EActivityModuleType::Offers}, Case{false, true, EActivityModuleType::Events}}) {
        SCOPED_TRACE(Concat(c.offersRed, c.eventsRed));
        // The rebate's banner is on the offers tab and the double's on the events tab, so these
        // two switches stand for the tabs' points.
        Logic(0).red = c.offersRed;
        Logic(1).red = c.eventsRed;
        // The key changes with the flags, so each case arrives as a new set of banners and not as
        // a repeat of the last.
        Data().Init(Concat("k", c.offersRed, c.eventsRed),
                    {Banner(EFuncType::CustomActivity, int(Rebate), 1, 1),
                     Banner(EFuncType::CustomActivity, int(Double), 2, 1)},
                    "");
        const auto window = Open();
        EXPECT_EQ(window->CurrentModule(), c.front);
        // Makes each case a first opening; a window kept from the case before might stay on the
        // tab it had in front.
        UI::Get()->RemoveWindow(window);
        RunFrames(2);
    }
}

TEST_F(CentreTabs, RowsOfEqualSortGoByFunctionIdAndTheFestivalTabComesAndGoesWithItsRows) {
    // Banner order puts the larger function id first; the centre puts it second.
    Data().Init(
        "k",
        {Banner(EFuncType::CustomActivity, int(Cover), 1, 4), Banner(EFuncType::CustomActivity, int(Double), 1, 4),
         Banner(EFuncType::CustomActivity, int(Rebate), 3, 1)},
        "");
    // The rebate is the only festival entry, so while it is hidden the centre opens with two tabs.
    Logic(0).shown = false;
    const auto window = Open();
    // Compared by address, so the check is on which logic a row holds, not on what it draws.
    List<const ActivityLogic*> order;
    for (const Ref<Node>& row : Part(window, "activityContent")->Children())
        order.push_back(row->Get<UIActivityItem>()->GetLogic().Get());
    EXPECT_EQ(order, (List<const ActivityLogic*>{&Logic(1), &Logic(2)}));
    EXPECT_FALSE(Part(window, "toggleFestival")->IsActiveSelf());
    // The tabs share a width of 1080: two take 540 each, three take 360.
    EXPECT_FLOAT_EQ(Part(window, "toggleActivity")->Size().x, 540);

    // A festival row that shows brings the third tab and page; all three tabs narrow to a third.
    Logic(0).shown = true;
    // Nothing here asks for a refresh; the centre has to notice the change by itself while frames
    // run.
    RunFrames(70);
    EXPECT_TRUE(Part(window, "toggleFestival")->IsActiveSelf());
    EXPECT_EQ(Part(window, "cardCollection")->Get<CardCollection>()->GetCurrentCardCount(), 3);
    for (auto tab : {"toggleActivity", "toggleEvent", "toggleFestival"})
        EXPECT_FLOAT_EQ(Part(window, tab)->Size().x, 360);
    // Brings the festival page to the front, so that its removal below hits the page being looked
    // at.
    window->OnClickFestival();
    RunFrames(30);
    EXPECT_EQ(window->CurrentModule(), EActivityModuleType::Festival);

    // Once it stops showing, the tab and page go, the others widen, and the centre turns to a page that remains.
    Logic(0).shown = false;
    RunFrames(70);
    EXPECT_FALSE(Part(window, "toggleFestival")->IsActiveSelf());
    EXPECT_EQ(Part(window, "cardCollection")->Get<CardCollection>()->GetCurrentCardCount(), 2);
    EXPECT_FLOAT_EQ(Part(window, "toggleActivity")->Size().x, 540);
    // Of the two pages left the centre lands on events, not on offers, where it opened.
    EXPECT_EQ(window->CurrentModule(), EActivityModuleType::Events);
}

} // namespace
} // namespace Zandrel
