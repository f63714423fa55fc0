/*
 * Opens the R-coin shop on a small gift table and checks the strip of gift banners against it: how
 * many are shown, how tall the strip is and how each banner lays out its rewards. The gift logic
 * owns the gifts, and the strip draws from them, so a test changes the user or a gift first, then
 * has the strip refresh or step, and lets the layout settle before measuring.
 */
#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EShopShort.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/entries/UIShopBanners.h"
#include "game/shop/entries/UIShopLimitSpecialItem.h"
#include "game/shop/entries/UIShopOfferItems.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// The ten columns that all four gift tables share; the cyclic, once and operate tables append
// their own after them.
constexpr std::string_view Head = "id\tgiftId\tsubId\tcountries\tlayers\tlifeDay\tmaxLifeDay\treward\tpayId\tpropIcon";

/// The R-coin shop of a player of the United States in layer A1: gifts 1 to 3 are offered to A1 and B1, gifts 4
/// and 5 to A1 alone. Gift 1 holds three entries, the others two.
class ShopOfferEntries : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        User().m_RegCountry = "US";
        User().m_UserLayer = "A1";
        // Rewards are parted by bars, so 1,10|2,2|104,1 makes gift 1's three entries.
        SetTable("general_gift_common",
                 {Head, "1\t1\t1\tUS\tA1,B1\t1\t0\t1,10|2,2|104,1\t641\ta",
                  "2\t2\t1\tUS\tA1,B1\t1\t0\t1,20|2,3\t641\tb", "3\t3\t1\tUS\tA1,B1\t1\t0\t1,30|2,4\t641\tc",
                  "4\t4\t1\tUS\tA1\t1\t0\t1,40|2,5\t641\td", "5\t5\t1\tUS\tA1\t1\t0\t1,50|2,6\t641\te"});
        // The other three tables get a header and no rows, so that only the five common gifts can
        // be on offer.
        SetTable("general_gift_cyclic", {Concat(Head, "\tstartTime\tvalidDuration\tcycle\tlimitTimes")});
        SetTable("general_gift_once", {Concat(Head, "\tvalidDuration\tlimitTimes")});
        SetTable("general_gift_operate", {Concat(Head, "\tvalidTime\tlimitTimes")});
        // Parsing comes last because it picks the gifts by the country, layer and tables set
        // above.
        Logic().ParseGift({});
    }
    static GeneralGiftLogic& Logic() { return *LogicMgr::Get()->m_GeneralGiftLogic; }
    static Ref<UIShopBanners> OpenShop() {
        const auto window = UI::Get()->GetWindow<UIRShopWindow>();
        window->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Normal);
        Settle();
        return window->GetNode()->GetInChildren<UIShopBanners>(true);
    }
    // Leaves out banners that have no gift bound, so callers can read Gift() without a null check.
    static List<Ref<UIShopGeneralGiftBanner>> Shown(const Ref<UIShopBanners>& strip) {
        return strip->GetNode()->GetAllInChildren<UIShopGeneralGiftBanner>().Filter(
            [](const auto& banner) { return banner->Gift() != nullptr; });
    }
};

// Banners are kept and bound again; those past the gifts hide, and the grounds follow what is left.
TEST_F(ShopOfferEntries, TheStripRebindsItsBannersAndHidesThosePastTheGifts) {
    const auto strip = OpenShop();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->ShownCount(), 5);
    EXPECT_TRUE(Shows("$2.99"));
    const float fiveHigh = strip->objBanners->Size().y;
    // The frame and the ground are sized from the content's height plus a fixed margin each, so
    // both have to be set again whenever the number of banners changes.
    EXPECT_FLOAT_EQ(fiveHigh, strip->bannersContent->Size().y + UIShopBanners::BannersExtra);
    EXPECT_FLOAT_EQ(strip->imgBottom->Size().y, strip->bannersContent->Size().y + UIShopBanners::BottomExtra);

    User().m_UserLayer = "B1";
    // The logic must choose its gifts again before the strip refreshes, as the strip only draws
    // what the logic offers. Layer B1 is listed by gifts 1 to 3, so five banners become three.
    Logic().HandleUserLayerChange();
    strip->RefreshShow();
    Settle();
    EXPECT_EQ(strip->ShownCount(), 3);
    // Passing true counts inactive banners too: the two left over are switched off but still
    // there, ready to be bound again.
    EXPECT_EQ(strip->bannersContent->GetAllInChildren<UIShopGeneralGiftBanner>(true).Count(), 5);
    EXPECT_LT(strip->objBanners->Size().y, fiveHigh);
    EXPECT_FLOAT_EQ(strip->objBanners->Size().y, strip->bannersContent->Size().y + UIShopBanners::BannersExtra);
}

TEST_F(ShopOfferEntries, ThreeEntriesTakeTheSecondRowOfSlotsAndTwoTheFirstAlone) {
    const auto strip = OpenShop();
    for (const Ref<UIShopGeneralGiftBanner>& banner : Shown(strip)) {
        // Only gift 1 has three entries; its third needs the second row, which makes the banner's
        // panel taller and shifts the rows by TwoLinePos.
        const bool three = banner->Gift()->giftId == 1;
        EXPECT_EQ(banner->line2->IsActiveSelf(), three) << banner->Gift()->giftId;
        EXPECT_FLOAT_EQ(banner->imgBantou->Size().y,
                        three ? UIShopGeneralGiftBanner::TwoLineHeight : UIShopGeneralGiftBanner::OneLineHeight);
        EXPECT_FLOAT_EQ(banner->lines->AnchoredPosition().y, three ? UIShopGeneralGiftBanner::TwoLinePos : 0);
        int slots = 0;
        for (const auto& item : banner->items) slots += item->GetNode()->IsActiveSelf();
        EXPECT_EQ(slots, three ? 3 : 2);
    }
}

// The step that finds a gift past its end hides that banner, and the rebuilt strip closes the gap.
TEST_F(ShopOfferEntries, AGiftThatEndsLeavesTheStripAtTheNextStep) {
    const auto strip = OpenShop();
    // Puts the end one second into the past on the logic's own record, so the strip's next step
    // sees it without the clock being moved.
    Logic().GetDataGeneralGift(2)->expireTime = int(UtilTime::GetServerTime()) - 1;
    strip->UpdateShow();
    Settle();
    EXPECT_EQ(strip->ShownCount(), 4);
    for (const auto& banner : Shown(strip))
        if (banner->GetNode()->IsActiveSelf()) {
            EXPECT_NE(banner->Gift()->giftId, 2);
        }

    // Gift 2 has ended already, so ending the other four leaves nothing to show, and the whole
    // strip switches off instead of standing as an empty frame.
    for (int id : {1, 3, 4, 5}) Logic().GetDataGeneralGift(id)->expireTime = int(UtilTime::GetServerTime()) - 1;
    strip->UpdateShow();
    Settle();
    EXPECT_FALSE(strip->GetNode()->IsActiveSelf());
}

TEST_F(ShopOfferEntries, SpecialEntriesPictureTheirKindAndHideWithNothingOnOffer) {
    // The number in a limited gift's picture is one above its index, so index 1 gives packs2,
    // while the starter pack's name carries none.
    EXPECT_EQ(UIShopLimitSpecialItem::SpriteName(EShopLimtiSpecial::LimitGift, 1),
              "shop_btn_limited_special_packs2_en");
    EXPECT_EQ(UIShopLimitSpecialItem::SpriteName(EShopLimtiSpecial::Icebreak, 0), "shop_btn_starter_pack_en");
    OpenShop();
    const auto window = UI::Get()->GetWindow<UIRShopWindow>();
    // Inactive items have to be included, since the hidden entries are the very ones being
    // checked.
    for (const auto& item : window->GetNode()->GetAllInChildren<UIShopLimitSpecialItem>(true))
        EXPECT_FALSE(item->GetNode()->IsActiveSelf());
}

} // namespace
} // namespace Zandrel
