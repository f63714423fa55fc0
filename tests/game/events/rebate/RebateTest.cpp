/*
 * Follows a spending rebate from its claim rules through its window to the service that pays it.
 * The state tests work on DataCc alone; the window tests put a hand-made DataCc into the shared
 * ActivityCcLogic and then show the window, so the state has to be in place first. A tier belongs
 * to one currency and pays a base reward and, where it has one, an extra that asks for a
 * membership, and the two parts are claimed separately. The service tests claim by currency and
 * tier order and compare the balances afterwards.
 */
#include "engine/canvas/Group.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/EventServiceFixture.h"
#include "game/events/rebate/ActivityCcLogic.h"
#include "game/events/rebate/UIActivityCcWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

using RebateState = GameTest;

// HasReward holds when the tier is reached and some part of it can be taken now.
// HasExtraRewardWithoutSpecial holds when the base can be taken but the extra's membership is
// missing, so it goes false once the base is claimed.
TEST_F(RebateState, ATierIsClaimableForItsBaseThenForAnExtraWhoseMembershipIsHeld) {
    const DataCcReward vipTier{
        .type = 1, .order = 1, .condition = 100, .rewardStr = "2,1", .extraCondtion = 1, .extraRewardStr = "1,20"};
    struct Case {
        const char* what;
        int spent;
        bool baseClaimed, vip;
        DataCcReward tier;
        bool claimable, offerFirst;
    };
    DataCcReward plain = vipTier;
    // An extraRewardStr of "0" means that the tier has no extra, so taking the base finishes it
    // even for a VIP.
    plain.extraRewardStr = "0";
    DataCcReward unknown = vipTier;
    // No membership answers to condition 7, so this extra stays out of reach even in the cases
    // that hold VIP.
    unknown.extraCondtion = 7;
    // The condition is inclusive: with a tier at 100, spending 99 does not reach it and 100 does.
    const Case cases[] = {
        {"not reached", 99, false, false, vipTier, false, false},
        {"reached, no VIP", 100, false, false, vipTier, true, true},
        {"reached, VIP", 100, false, true, vipTier, true, false},
        {"base taken, no VIP", 150, true, false, vipTier, false, false},
        {"base taken, VIP", 150, true, true, vipTier, true, false},
        {"no extra, base taken", 150, true, true, plain, false, false},
        {"never met", 150, false, true, unknown, true, true},
        {"never met, base taken", 150, true, true, unknown, false, false},
    };
    for (const Case& c : cases) {
        DataCc state;
        state.AddProcess(1, c.spent);
        state.AddProcess(2, 500); // another currency's spending counts for its own ladder only
        if (c.baseClaimed) state.AddBaseReward(1, 1);
        // The user outlives the single case, so both VIP sources are written on each pass;
        // otherwise one case's membership would carry over into the next.
        User().SetVip(0);
        User().m_iMonthCardOver = c.vip ? UtilTime::GetServerTime() + 3600 : 0;
        EXPECT_EQ(state.HasReward(c.tier), c.claimable) << c.what;
        EXPECT_EQ(state.HasExtraRewardWithoutSpecial(c.tier), c.offerFirst) << c.what;
    }
}

TEST_F(RebateState, ADailyStateFromBeforeTodayIsStale) {
    DataCc state;
    // This is the last second before today began. The age matters only once m_resetReward is 1,
    // and one second later, at the day's very start, the state is valid again.
    state.m_updateTime = UtilTime::GetDayZeroHourSecond(0, 0) - 1;
    EXPECT_TRUE(state.IsValid());
    state.m_resetReward = 1;
    EXPECT_FALSE(state.IsValid());
    state.m_updateTime += 1;
    EXPECT_TRUE(state.IsValid());
}

using RebateWindow = WindowTest;

namespace {

/// A rebate that runs for five days more, as the service lists it at login, under the packed content.
Ref<ActivityCcLogic> StartRebate(const std::string& user) {
    // The caller still has to fill m_dataCc before it shows the window. The hide time lies a day
    // after the end, so the activity has a span in which it is over but still listed.
    InstallPackedContent();
    LogicMgr::Get()->InitCustomActivityLogicDic();
    const int now = UtilTime::GetServerTime();
    DataCenter::Get()->m_dataCenterActivity->LoginInit(user,
                                                       {{.actiId = 90,
                                                         .actiType = int(ECustomActivity::CUMULATIVE_CONSUMPTION),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 5 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 6 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    return LogicMgr::Get()->m_ActivityCcLogic;
}

} // namespace

// The membership that an extra reward asks for stands under the extra icon, centred on it, and above the claim
// button: it had no width of its own when it was placed, so that its text began at the icon's middle and ran over
// the button's edge.
TEST_F(RebateWindow, TheExtraRewardsConditionIsCentredUnderItsIconAboveTheButton) {
    const auto logic = StartRebate("rebate-window");
    auto state = MakeShared<DataCc>();
    state->m_rewardList = {
        {.type = 1, .order = 1, .condition = 50, .rewardStr = "3,30", .extraCondtion = 1, .extraRewardStr = "1,10"}};
    logic->m_dataCc = state;
    const auto window = UI::Get()->GetWindow<UIActivityCcWindow>();
    window->ShowWindow(logic->GetValid());
    Settle();
    // The children include pages that are not in use, so only active ones count. The single tier
    // has one currency and must therefore give one page.
    const auto page = window->GetNode()->GetAllInChildren<UIActivityCcReward>().Filter(
        [](const Ref<UIActivityCcReward>& one) { return one->OwnNode().IsActive(); });
    ASSERT_EQ(page.Count(), 1);
    const Ref<Node> page0 = page[0]->GetNode();
    const Ref<Label> condition = page0->FindDescendant("txtExtraCondition")->Get<Label>();
    ASSERT_TRUE(condition && condition->OwnNode().IsActive());
    // The text itself is measured, not the label's node, because the node's width says nothing
    // about where the letters stand. A single box is required, so the corners below cover the
    // whole text.
    const List<Rect> boxes = condition->BoxesOf(condition->VisibleText());
    ASSERT_EQ(boxes.Count(), 1);
    // The boxes are local to the label; they are brought into world space to be compared with the
    // icon's and button's world rectangles.
    const Vec2 textMin = condition->OwnNode().ToWorld(boxes[0].min),
               textMax = condition->OwnNode().ToWorld(boxes[0].max);
    const List<Ref<Node>> extras = page0->FindDescendant("rewardContent")->Children().Filter([](const Ref<Node>& one) {
        return one->Name() == "extraRewardGrid";
    });
    ASSERT_EQ(extras.Count(), 1);
    const Rect icon = extras[0]->WorldRect(), button = page0->FindDescendant("btnClaim")->WorldRect();
    const float middle = (textMin.x + textMax.x) / 2, iconMiddle = (icon.min.x + icon.max.x) / 2;
    // The middles may differ by an eighth of the icon's width: 10 units for an icon 80 wide. Text
    // that began at the icon's middle would be off by half its own width.
    EXPECT_NEAR(middle, iconMiddle, (icon.max.x - icon.min.x) / 8);
    // World y grows upwards, so the text's lower edge must be at or above the button's upper edge.
    EXPECT_GE(std::min(textMin.y, textMax.y), button.max.y);
}

// A rebate set up without a picture of its own wears the rebate's banner, in the player's language, instead of
// asking for a file of no name and leaving the bare ground.
TEST_F(RebateWindow, AnActivityWithoutAPictureWearsTheRebatesBannerInThePlayersLanguage) {
    const auto logic = StartRebate("rebate-banner");
    // An empty state is enough here, as the banner does not depend on any tier.
    logic->m_dataCc = MakeShared<DataCc>();
    const auto window = UI::Get()->GetWindow<UIActivityCcWindow>();
    const Ref<RawImage> banner = window->GetNode()->FindDescendant("imgBanner")->Get<RawImage>();
    for (const ELanguageType language : {ELanguageType::EN, ELanguageType::FR}) {
        DataCenter::Get()->m_dataCenterUser->m_curLanguage.SetValue(language);
        // The texture is cleared on each pass; otherwise the English banner would still be there
        // and the French pass would succeed at once without loading anything.
        banner->SetTexture(nullptr);
        window->ShowWindow(logic->GetValid());
        EXPECT_TRUE(RunUntil([&] { return banner->GetTexture() != nullptr; })) << int(language);
    }
    // Neither a missing picture nor a French one that had to fall back to English.
    for (const LogEntry& entry : Logged()) EXPECT_FALSE(Strings::Contains(entry.text, "UIDiskResources")) << entry.text;
    // A fallback to English still yields a texture, so the wait above cannot tell it from the
    // right picture. Only the log shows it.
    for (const LogEntry& entry : Logged())
        EXPECT_FALSE(Strings::Contains(entry.text, "尝试加载英语版资源")) << entry.text;
}

/// A page of one currency's ladder, shown as the window shows it: diamonds 10, 20 and 30 without extras.
class RebatePage : public WindowTest {
protected:
    // Shows the window on a ladder whose tier n costs 10 * n, with the given spending and claimed
    // orders, and returns its one active page. With any other number of active pages it returns
    // null, so callers assert on the result before using it. A call replaces the activity and the
    // state, which lets one test open several ladders in turn.
    Ref<UIActivityCcReward> Open(int spent, std::initializer_list<int> claimed, int tiers = 3,
                                 int endsIn = 5 * UtilTime::DAY_SECOND) {
        InstallPackedContent();
        LogicMgr::Get()->InitCustomActivityLogicDic();
        const int now = UtilTime::GetServerTime();
        DataCenter::Get()->m_dataCenterActivity->LoginInit("rebate-page",
                                                           {{.actiId = 90,
                                                             .actiType = int(ECustomActivity::CUMULATIVE_CONSUMPTION),
                                                             .showTime = now - 60,
                                                             .startTime = now - 60,
                                                             .endTime = now + endsIn,
                                                             .hideTime = now + 6 * UtilTime::DAY_SECOND}},
                                                           {}, {});
        const auto logic = LogicMgr::Get()->m_ActivityCcLogic;
        auto state = MakeShared<DataCc>();
        // With no extras, a claimed base finishes its tier, so the claimed list alone decides
        // which reached tiers are still open.
        for (int order = 1; order <= tiers; ++order)
            state->m_rewardList.push_back(
                {.type = 1, .order = order, .condition = 10 * order, .rewardStr = "3,5", .extraRewardStr = "0"});
        state->AddProcess(1, spent);
        for (int order : claimed) state->AddBaseReward(1, order);
        logic->m_dataCc = state;
        const auto window = UI::Get()->GetWindow<UIActivityCcWindow>();
        window->ShowWindow(logic->GetValid());
        Settle();
        const auto pages = window->GetNode()->GetAllInChildren<UIActivityCcReward>().Filter(
            [](const Ref<UIActivityCcReward>& one) { return one->OwnNode().IsActive(); });
        return pages.Count() == 1 ? pages[0] : nullptr;
    }
    static float AlphaOf(const Ref<UIActivityCcReward>& page, std::string_view id) {
        return page->GetNode()->FindDescendant(id)->Get<Group>()->Alpha();
    }
};

// A page opens on the lowest claimable tier below the first one not yet reached, else on that one, else on the last.
TEST_F(RebatePage, OpensOnTheLowestClaimableTierElseTheFirstUnreachedElseTheLast) {
    // Spending 25 reaches the tiers at 10 and 20. With none claimed, the page opens on 1; with
    // both claimed, nothing is claimable and it opens on 3, the first unreached. Spending 40
    // reaches all three, so with all claimed there is neither kind left and the last is shown.
    struct Case {
        const char* what;
        int spent;
        std::initializer_list<int> claimed;
        int shown;
    } cases[] = {
        {"two reached, none claimed", 25, {}, 1},
        {"two reached and claimed", 25, {1, 2}, 3},
        {"one claimed, the second not reached", 15, {1}, 2},
        {"all reached and claimed", 40, {1, 2, 3}, 3},
        {"all reached, the last unclaimed", 40, {1, 2}, 3},
    };
    for (const Case& c : cases) {
        const auto page = Open(c.spent, c.claimed);
        ASSERT_TRUE(page) << c.what;
        EXPECT_EQ(page->m_iShowRewardOrder, c.shown) << c.what;
    }
}

// The arrows fade out at either end of the ladder, and each one's dot tells of a claimable tier on its side.
TEST_F(RebatePage, TheArrowsStepWithinTheLadderAndTheirDotsPointToClaimableTiers) {
    // At 25, tiers 1 and 2 are claimable and tier 3 is not. On tier 2 the left dot is therefore
    // lit for tier 1, while the right one is dark although a tier follows.
    const auto page = Open(25, {});
    ASSERT_TRUE(page);
    struct Step {
        void (UIActivityCcReward::*click)();
        int shown;
        float left, right, leftDot, rightDot;
    } steps[] = {
        {nullptr, 1, 0, 1, 0, 1},
        {&UIActivityCcReward::OnClickRightArrow, 2, 1, 1, 1, 0},
        {&UIActivityCcReward::OnClickRightArrow, 3, 1, 0, 1, 0},
        {&UIActivityCcReward::OnClickRightArrow, 3, 1, 0, 1, 0},
        {&UIActivityCcReward::OnClickLeftArrow, 2, 1, 1, 1, 0},
    };
    for (const Step& step : steps) {
        if (step.click) (page.Get()->*step.click)();
        EXPECT_EQ(page->m_iShowRewardOrder, step.shown);
        EXPECT_EQ(AlphaOf(page, "leftArrow"), step.left) << step.shown;
        EXPECT_EQ(AlphaOf(page, "rightArrow"), step.right) << step.shown;
        EXPECT_EQ(AlphaOf(page, "leftRedPoint"), step.leftDot) << step.shown;
        EXPECT_EQ(AlphaOf(page, "rightRedPoint"), step.rightDot) << step.shown;
    }
    // With a single tier, both ends of the ladder fall on the same page, so both arrows are
    // hidden.
    const auto lone = Open(5, {}, 1);
    ASSERT_TRUE(lone);
    EXPECT_EQ(AlphaOf(lone, "leftArrow"), 0);
    EXPECT_EQ(AlphaOf(lone, "rightArrow"), 0);
}

// The window left open as the run ends turns to its ended look within a second, and a claim still goes out.
TEST_F(RebatePage, TheEndTipShowsWithinASecondOfTheEnd) {
    // The run ends one second after opening, so the checks before the wait need the window to
    // settle within that second.
    const auto page = Open(25, {}, 3, 1);
    ASSERT_TRUE(page);
    const Ref<Node> window = UI::Get()->GetWindow<UIActivityCcWindow>()->GetNode();
    EXPECT_FALSE(window->FindDescendant("endTip")->IsActiveSelf());
    EXPECT_FALSE(window->FindDescendant("endText")->IsActiveSelf());
    // One second to the end and up to one more for the window to notice make 2, which leaves 0.2
    // to spare.
    RunSeconds(2.2f);
    EXPECT_TRUE(window->FindDescendant("endTip")->IsActiveSelf());
    EXPECT_TRUE(window->FindDescendant("endText")->IsActiveSelf());
    EXPECT_FALSE(window->FindDescendant("endTime")->IsActiveSelf());
    // The ended look must not take the claim button away.
    EXPECT_TRUE(page->GetNode()->FindDescendant("btnClaim")->IsActiveSelf());
}

/// The service's rebate: diamonds 20 and 50 (the second with a VIP extra), tickets 1.
class RebateService : public EventServiceFixture {
protected:
    void SetUp() override {
        EventServiceFixture::SetUp();
        SignIn("rebate-guest");
        // Tiers are parted by semicolons and their fields by slashes: currency, condition, base
        // reward, then optionally the extra's condition and reward. So 1/50/3,30/1/1,10 asks for
        // 50 of currency 1, pays 3,30, and adds 1,10 for condition 1.
        Run(90, 9, 3, "1/20/2,1;1/50/3,30/1/1,10;2/1/1,5");
        Control("set user.MonthCardOver=0 user.ticket=2 user.diamond=100 user.rMoney=0");
    }
    // The list is set anew first, which also drops earlier claims. The progress is then written
    // under currency 1 alone, so the ticket ladder stays without progress.
    void Spent(int diamonds) {
        Control("set user.userActivityList=[{'actiId':90}]");
        Control(Format(R"(set user.userActivityList.0.extendInfo="{{\"progress\":{{\"1\":{}}}}}")", diamonds));
    }
};

TEST_F(RebateService, TellsTheTiersAndPaysEachPartOnce) {
    Spent(60);
    // Tier orders count per currency: the second entry is order 2 of the diamonds, and the third
    // starts again at order 1 for the tickets.
    HttpMsgReq::SendCcGetInfoReq();
    Sent(
        "278 code=0 reply.rewardList.size=3 reply.rewardList.1.order=2 reply.rewardList.2.order=1 "
        "reply.progress~60");
    // Without VIP the second tier pays its base only, and may be claimed again for the extra.
    HttpMsgReq::SendCcGetRewardReq(1, 2);
    Sent("279 code=0 reply.baseReward=3,30 reply.extraReward=");
    HttpMsgReq::SendCcGetRewardReq(1, 2);
    Sent("279 code!=0");
    // Gaining VIP reopens the tier for its extra alone. The base is not paid again, so the
    // balances end at 0 + 30 and 100 + 10.
    Control("set user.MonthCardOver=now+3d");
    HttpMsgReq::SendCcGetRewardReq(1, 2);
    Sent("279 code=0 reply.baseReward= reply.extraReward=1,10");
    Control("expect user.rMoney=30 user.diamond=110");
    // Refused: not reached, no such tier.
    HttpMsgReq::SendCcGetRewardReq(2, 1);
    Sent("279 code!=0");
    HttpMsgReq::SendCcGetRewardReq(1, 3);
    Sent("279 code!=0");
    // The same balances as before show that the two refusals neither paid nor took anything.
    Control("expect user.rMoney=30 user.diamond=110 user.ticket=2");
}

// The activity's row is replaced by one whose end lies a Day before JuneFirst and whose hide time
// lies a Day after it. On a clock standing at JuneFirst it is over but not yet hidden, and the
// info request is refused all the same.
TEST_F(RebateService, SaysNothingOutsideTheRun) {
    Control(
        Format("set activities.customActivities=[{{'actiId':90,'actiType':9,'showTime':{},'startTime':{},"
               "'endTime':{},'hideTime':{},'param':'1/20/2,1'}}]",
               JuneFirst - 9 * Day, JuneFirst - 9 * Day, JuneFirst - Day, JuneFirst + Day));
    HttpMsgReq::SendCcGetInfoReq();
    Sent("278 code!=0");
}

} // namespace
} // namespace Zandrel
