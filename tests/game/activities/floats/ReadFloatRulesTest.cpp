#include "game/activities/floats/ReadFloatRules.h"

#include <gtest/gtest.h>

namespace Zandrel {
namespace {

TEST(ReadFloatRulesTest, TheFirstOfferThatHoldsFloats) {
    struct Case {
        ReadOffers offers;
        EReadOffer shown;
    };
    const Case cases[] = {
        {{.adShopGift = true, .startPack = true}, EReadOffer::AdShopGift},
        {{.startPack = true, .limitPack = true, .signIn = true}, EReadOffer::StartPack},
        {{.limitPack = true, .signIn = true, .diamondBankSwitch = true}, EReadOffer::LimitPack},
        {{.signIn = true, .diamondBankSwitch = true}, EReadOffer::SignIn},
        {{.diamondBankSwitch = true}, EReadOffer::DiamondBank},
        {{}, EReadOffer::BattlePass},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseReadOffer(c.offers), c.shown) << int(c.shown);
}

TEST(ReadFloatRulesTest, TheBandFollowsTheCanvasAndHoldsTheFloatsInside) {
    const FloatBand tall = FloatBand::ForCanvas({1080, 1920});
    EXPECT_FLOAT_EQ(tall.m_fXrate, 1);
    EXPECT_FLOAT_EQ(tall.m_fYrate, 1);
    EXPECT_FLOAT_EQ(tall.yMax, 665);

    // Only the band limits a float; the ad-free entrance raises the floor.
    EXPECT_EQ(tall.Clamp({-900, 2000, 0}, false), (Vec3{-440, 665, 0}));
    EXPECT_EQ(tall.Clamp({100, -2000, 0}, false), (Vec3{100, -750, 0}));
    EXPECT_EQ(tall.Clamp({100, -2000, 0}, true), (Vec3{100, -600, 0}));
    EXPECT_EQ(tall.Clamp({100, 20, 0}, true), (Vec3{100, 20, 0}));

    const FloatBand wide = FloatBand::ForCanvas({1080, 1440});
    EXPECT_FLOAT_EQ(wide.m_fYrate, 0.75f);
    EXPECT_FLOAT_EQ(wide.yMax, 425);
    EXPECT_EQ(wide.Clamp({0, -2000, 0}, false), (Vec3{0, -525, 0}));
}

TEST(ReadFloatRulesTest, AFloatDroppedOnTheOtherSlidesPastIt) {
    const FloatBand band = FloatBand::ForCanvas({1080, 1920});
    const float offer = FloatBand::OfferReach, panel = FloatBand::PanelReach;
    struct Case {
        float dropped, other, to;
    };
    const Case cases[] = {
        {300, 0, 300},      // clear of it: stays
        {180, 0, 260},      // reaches that only touch still meet
        {100, 0, 260},      // above it: 180 over its top
        {-50, 0, -260},     // below it: 180 under its bottom
        {500, 450, 190},    // no room above: under it
        {-600, -550, -290}, // no room below: over it
    };
    for (const Case& c : cases)
        EXPECT_EQ(band.SlideAway(c.dropped, offer, c.other, panel), c.to) << c.dropped << " onto " << c.other;
    // The online-time panel dropped onto the offer float measures from the offer's reach.
    EXPECT_EQ(band.SlideAway(50, panel, 0, offer), 280);
}

} // namespace
} // namespace Zandrel
