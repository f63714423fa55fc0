/*
 * Checks the life gift first as logic and then as a window, both fed by tables set in the test and
 * a JSON push handed to ParseInfo. The push says which boxes are on sale, how often each was
 * bought and how many float props each carries; the tables supply awards, pay ids and purchase
 * limits. The user's cycle fields then decide whether the entry is open. The window tests put all
 * three in place before they show the window, then measure the laid-out nodes on screen or read
 * their labels.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text/Label.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/images/Image.h"

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/life/LifeGiftData.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/shop/life/UILifeGiftWindow.h"
#include "game/support/GameTest.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

class LifeGift : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LogicMgr::Get()->InitSystemActivityLogicDic();
        // boxId and numberOfBuy run in parallel: box 1 may be bought twice, boxes 2 and 3 once
        // each. The 48 hours are the span that the entry test measures against.
        SetTable("life_gift_config", {"id\tboxId\tnumberOfBuy\tlimitHour", "1\t1,2,3\t2,1,1\t48"});
        SetTable("life_gift_box_config", {"id\tbaseAward\tfloatPropType\tpayId\tgiveaway", "1\t1,500|2,5\t2\t631\t1,50",
                                          "2\t1,150\t3\t632\t2,6", "3\t1,320\t3\t633\t"});
    }
    LifeGiftLogic& Logic() { return *LogicMgr::Get()->m_LifeGiftLogic; }
    // Gives the ids in the order the logic holds them, so the comparisons check order as well as
    // content.
    List<int> Boxes() {
        List<int> ids;
        for (const auto& box : Logic().Boxes()) ids.push_back(box->mId);
        return ids;
    }
};

// Box 1 adds up by type: 500 + 50 of type 1, and 5 + 3 float props of type 2, giving "1,550|2,8".
// Types not yet present are appended, base first, then give-away, then float prop, as box 2 shows
// with "1,150|2,6|3,7".
TEST_F(LifeGift, ABoxsAwardMergesItsBaseGiveAwayAndFloatPropInOrder) {
    Logic().ParseInfo(R"({"id":1,"ut":10,"buy":{"2":1},"f":{"1":3,"9":4,"2":7}})");
    // Box 9 has a float count but no table row, and box 3 has a row but no float count; neither
    // goes on sale.
    EXPECT_EQ(Boxes(), (List<int>{1, 2}));
    EXPECT_EQ(Logic().GetAllAward(631), "1,550|2,8");
    EXPECT_EQ(Logic().GetAllAward(632), "1,150|2,6|3,7");
    // A pay id that no box has gives an empty award.
    EXPECT_EQ(Logic().GetAllAward(999), "");
    const auto bought = Logic().GetDataLifeGiftBoxByPayId(632);
    // Box 2 allows one purchase and the push reports one, so it stays in the list but can't be
    // bought again.
    EXPECT_EQ(bought->mMaxPurchased, 1);
    EXPECT_FALSE(bought->CanPurchase());
}

// The same update time changes nothing; an id of 0 keeps the gift; only an empty text clears it. A shorter push
// leaves none of the last one's boxes on sale.
TEST_F(LifeGift, PushesApplyOnlyWithANewTimeAndDropTheBoxesTheyNoLongerHold) {
    Logic().ParseInfo(R"({"id":1,"ut":10,"f":{"1":3,"2":7,"3":9}})");
    // Had this push been applied, only box 1 would remain.
    Logic().ParseInfo(R"({"id":1,"ut":10,"f":{"1":3}})");
    EXPECT_EQ(Boxes(), (List<int>{1, 2, 3}));
    Logic().ParseInfo(R"({"id":0,"ut":11})");
    EXPECT_EQ(Logic().PushId(), 1);
    Logic().ParseInfo(R"({"id":1,"ut":12,"f":{"3":9}})");
    EXPECT_EQ(Boxes(), (List<int>{3}));
    // Pay id 631 belongs to box 1, which the last push left out, so the lookup must come back
    // empty rather than find the old box.
    EXPECT_FALSE(Logic().GetDataLifeGiftBoxByPayId(631));
    Logic().ParseInfo("");
    EXPECT_EQ(Logic().PushId(), 0);
    EXPECT_TRUE(Boxes().empty());
}

// With the cycle on, the entry is open for the table's 48 hours from the start time, and a refresh
// is due once the cycle's days have passed. With the cycle off, the end time decides instead.
TEST_F(LifeGift, TheEntryEndsWithItsCycleOrItsEndTime) {
    const int now = UtilTime::GetServerTime();
    Logic().ParseInfo(R"({"id":1,"ut":10,"f":{"1":3}})");
    User().m_iLifeGiftCycleEnable = 1;
    User().m_iLifeGiftCycleDays = 7;
    // One hour short of the 48, so still open.
    User().m_iLifeGiftStartTime = now - 47 * UtilTime::HOUR_SECOND;
    EXPECT_TRUE(Logic().IsEnable());
    EXPECT_FALSE(Logic().CheckRefresh());
    // Exactly seven days: long past the 48 hours, and the refresh is already due on the boundary
    // itself.
    User().m_iLifeGiftStartTime = now - 7 * UtilTime::DAY_SECOND;
    EXPECT_FALSE(Logic().IsEnable());
    EXPECT_TRUE(Logic().CheckRefresh());
    User().m_iLifeGiftCycleEnable = 0;
    // The start time is still seven days back, so only the end time, five seconds ahead, can keep
    // the entry open here.
    User().m_iLifeGiftEndTime = now + 5;
    EXPECT_TRUE(Logic().IsEnable());
    EXPECT_FALSE(Logic().CheckRefresh());
}

// Two boxes with limits of 2 and 1, so a push can leave one card on sale and sell out the other.
// Each give-away has two parts.
class LifeGiftWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetTable("life_gift_config", {"id\tboxId\tnumberOfBuy\tlimitHour", "1\t1,2\t2,1\t48"});
        SetTable("life_gift_box_config", {"id\tbaseAward\tfloatPropType\tpayId\tgiveaway", "1\t1,40\t2\t631\t2,6|3,1",
                                          "2\t1,150\t3\t632\t2,6|3,1"});
    }
};

// The give-away bubble stands above a card on sale and hangs, flipped, below the box of one sold out: in neither
// does it lie over the card's props, nor reach past the card's sides, with or without its counts.
TEST_F(LifeGiftWindow, NoCardsBubbleLiesOverItsPropsOrPastItsSides) {
    LogicMgr::Get()->InitSystemActivityLogicDic();
    User().m_iLifeGiftCycleEnable = 1;
    User().m_iLifeGiftCycleDays = 7;
    // An hour into the cycle, well inside the 48 hours.
    User().m_iLifeGiftStartTime = UtilTime::GetServerTime() - UtilTime::HOUR_SECOND;
    // Box 2 has used its single purchase and box 1 has used none, so one window shows both
    // placements of the bubble.
    LogicMgr::Get()->m_LifeGiftLogic->ParseInfo(
        Concat(R"({"id":1,"ut":)", UtilTime::GetServerTime(), R"(,"buy":{"2":1},"f":{"1":30,"2":120}})"));
    const auto window = Show<UILifeGiftWindow>();
    int cards = 0, props = 0;
    for (const Ref<UILifeGiftCard>& card : window->GetNode()->GetAllInChildren<UILifeGiftCard>()) {
        const Ref<Node> bubble = card->OwnNode().FindDescendant("bubbleAnimator");
        ASSERT_TRUE(bubble);
        ++cards;
        const Rect around = Canvas::ScreenRect(*bubble), whole = Canvas::ScreenRect(card->OwnNode());
        // The intersection equals the bubble's own rectangle only when the bubble lies wholly
        // inside the card.
        EXPECT_EQ(whole.Intersection(around), around)
            << "card " << cards << ": the bubble reaches past the card " << around.min.x << " " << around.max.x
            << " in " << whole.min.x << " " << whole.max.x << " size " << bubble->Size().x;
        for (const Ref<UILifeGiftFixedProp>& prop : card->OwnNode().GetAllInChildren<UILifeGiftFixedProp>()) {
            ++props;
            const Rect overlap = around.Intersection(Canvas::ScreenRect(prop->OwnNode()));
            EXPECT_TRUE(overlap.IsEmpty())
                << "card " << cards << ": the bubble covers " << overlap.Height() << " units of a prop";
        }
    }
    // Without these counts the test would pass on a window that has no cards or props, as the
    // loops would check nothing.
    EXPECT_EQ(cards, 2);
    EXPECT_GE(props, 2);
}

// A card on sale gives its purchases so far in orange after the label; a sold-out one has no count to give.
TEST_F(LifeGiftWindow, ACardOnSaleCountsItsPurchasesInOrange) {
    LogicMgr::Get()->InitSystemActivityLogicDic();
    User().m_iLifeGiftCycleEnable = 1;
    User().m_iLifeGiftCycleDays = 7;
    User().m_iLifeGiftStartTime = UtilTime::GetServerTime() - UtilTime::HOUR_SECOND;
    // One of two purchases is used on box 1 and none of one on box 2, so both cards are on sale
    // and both show a count.
    LogicMgr::Get()->m_LifeGiftLogic->ParseInfo(
        Concat(R"({"id":1,"ut":)", UtilTime::GetServerTime(), R"(,"buy":{"1":1},"f":{"1":30,"2":120}})"));
    Show<UILifeGiftWindow>();
    EXPECT_TRUE(Shows("Purchases: 1/2"));
    List<std::string> counts;
    // Text() keeps the colour tags, so this checks the orange itself, which the check of the shown
    // words above can't see. Inactive labels are skipped.
    for (const Ref<Label>& label : UI::Get()->GetWindow<UILifeGiftWindow>()->GetNode()->GetAllInChildren<Label>()) {
        if (label->OwnNode().Name() == "labPurchaseLimit" && label->OwnNode().IsActive())
            counts.push_back(label->Text());
    }
    EXPECT_EQ(counts,
              (List<std::string>{"Purchases:<color=#ffa12e> 1/2</color>", "Purchases:<color=#ffa12e> 0/1</color>"}));
}

// Cards of one and of two fixed props stand side by side with their prices at one height, and the band between a
// card's bubble and its props holds the box rather than lying empty.
TEST_F(LifeGiftWindow, PricesStandLevelAndEachBandHoldsItsBox) {
    InstallPackedContent();
    // Replaces the fixture's two boxes with three, the last with two base awards, so that cards
    // with one and two fixed props stand together.
    SetTable("life_gift_config", {"id\tboxId\tnumberOfBuy\tlimitHour", "1\t1,2,3\t2,1,1\t48"});
    SetTable("life_gift_box_config", {"id\tbaseAward\tfloatPropType\tpayId\tgiveaway", "1\t1,40\t3\t631\t2,2",
                                      "2\t1,150\t3\t632\t2,6", "3\t1,320|2,10\t3\t633\t2,12"});
    LogicMgr::Get()->InitSystemActivityLogicDic();
    User().m_iLifeGiftCycleEnable = 1;
    User().m_iLifeGiftCycleDays = 7;
    User().m_iLifeGiftStartTime = UtilTime::GetServerTime() - UtilTime::HOUR_SECOND;
    LogicMgr::Get()->m_LifeGiftLogic->ParseInfo(
        Concat(R"({"id":1,"ut":)", UtilTime::GetServerTime(), R"(,"buy":{},"f":{"1":30,"2":100,"3":200}})"));
    const auto window = Show<UILifeGiftWindow>();
    List<float> prices;
    List<int> propCounts;
    for (const Ref<UILifeGiftCard>& card : window->GetNode()->GetAllInChildren<UILifeGiftCard>()) {
        if (!card->OwnNode().IsActive()) continue;
        prices.push_back(Canvas::ScreenRect(*card->OwnNode().FindDescendant("btnPurchase")).min.y);
        int props = 0;
        // Adds each flag as 0 or 1, so inactive prop slots don't count.
        for (const Ref<UILifeGiftFixedProp>& prop : card->OwnNode().GetAllInChildren<UILifeGiftFixedProp>())
            props += prop->OwnNode().IsActive();
        propCounts.push_back(props);

        const Rect bubble = Canvas::ScreenRect(*card->OwnNode().FindDescendant("bubbleAnimator"));
        const Rect held = Canvas::ScreenRect(*card->OwnNode().FindDescendant("propList"));
        // The band is the gap between the two rectangles, whichever is the higher. With props at
        // 100 to 200 and a bubble at 260 to 320, it runs from 200 to 260.
        const float gapFrom = std::min(bubble.max.y, held.max.y), gapTo = std::max(bubble.min.y, held.min.y);
        bool boxShown = false;
        for (const Ref<Image>& image : card->OwnNode().GetAllInChildren<Image>()) {
            // Pictures inside fixed or float props are passed over, so that a prop can't count as
            // what fills the band.
            if (!image->GetSprite() || !image->OwnNode().IsActive() ||
                image->OwnNode().GetInParents<UILifeGiftFixedProp>() ||
                image->OwnNode().GetInParents<UILifeGiftFloatProp>())
                continue;
            const Rect shown = Canvas::ScreenRect(image->OwnNode());
            const float covered = std::min(shown.max.y, gapTo) - std::max(shown.min.y, gapFrom);
            // One image must cover at least half the band's height. In a band from 200 to 260, an
            // image from 190 to 240 covers 40 of 60 and passes.
            boxShown |= covered >= (gapTo - gapFrom) / 2;
        }
        EXPECT_TRUE(boxShown) << "card " << prices.Count() << ": nothing fills the band above its props";
    }
    // Stops the test here if a card is missing, before prices[0] is read as the height the others
    // must match.
    ASSERT_EQ(prices.Count(), 3);
    EXPECT_EQ(propCounts, (List<int>{1, 1, 2}));
    for (const float price : prices) EXPECT_NEAR(price, prices[0], 0.5f) << "a price stands out of line";
}

} // namespace
} // namespace Zandrel
