#include <gtest/gtest.h>

#include "game/wardrobe/model/WardrobeItemImageData.h"

namespace Zandrel {
namespace {

// The description beside an item's pictures: numbers may be written as numbers or as texts, the scales and the mask
// reaction have defaults, and a mask element gives one image per range it lists.
TEST(WardrobeItemImages, ReadsEveryImageWithItsDefaultsAndOneMaskImagePerRange) {
    const WardrobeItemImageData data(R"({"images":[
        {"mResName":"dress_a","mLayer":"12","mOffX":"0.5","mOffY":-1.25},
        {"mResName":"dress_cut","mLayer":13,"mOffX":0,"mOffY":0,"mScaleX":"2","mScaleY":0.5,"mMaskable":"2",
         "mSpecialType":1,"mMaskLayer":[{"front":14,"back":"9"},{"front":"20","back":15}]},
        {"mResName":"dress_none","mLayer":1,"mOffX":0,"mOffY":0,"mSpecialType":1}]})");
    ASSERT_EQ(data.images.Count(), 3);
    const WardrobeSpriteData& plain = data.images[0];
    EXPECT_EQ(plain.mResName, "dress_a");
    EXPECT_EQ(plain.mLayer, 12);
    EXPECT_FLOAT_EQ(plain.mOffX, 0.5f);
    EXPECT_FLOAT_EQ(plain.mOffY, -1.25f);
    EXPECT_EQ(plain.mScaleX, 1);
    EXPECT_EQ(plain.mScaleY, 1);
    EXPECT_EQ(plain.mMaskable, 0);
    EXPECT_EQ(plain.mSpecialType, 0);
    for (int i : {1, 2}) {
        const WardrobeSpriteData& mask = data.images[i];
        EXPECT_EQ(mask.mResName, "dress_cut");
        EXPECT_EQ(mask.mLayer, 13);
        EXPECT_EQ(mask.mScaleX, 2);
        EXPECT_EQ(mask.mMaskable, 2);
    }
    EXPECT_EQ(data.images[1].mFront, 14);
    EXPECT_EQ(data.images[1].mBack, 9);
    EXPECT_EQ(data.images[2].mFront, 20);
    EXPECT_EQ(data.images[2].mBack, 15);
    EXPECT_TRUE(WardrobeItemImageData(R"({"other":[]})").images.empty()) << "a root without images";
}

// A malformed description is refused as a whole. A layer past the range of an int used to be converted anyway, which
// is undefined; a fraction was cut to its whole part.
TEST(WardrobeItemImages, RefusesAMalformedDescription) {
    for (const char* element : {
             R"({"mLayer":1,"mOffX":0,"mOffY":0})",
             R"({"mResName":"a","mOffX":0,"mOffY":0})",
             R"({"mResName":"a","mLayer":1,"mOffY":0})",
             R"({"mResName":"a","mLayer":"x","mOffX":0,"mOffY":0})",
             R"({"mResName":"a","mLayer":1,"mOffX":"","mOffY":0})",
             R"({"mResName":"a","mLayer":99999999999,"mOffX":0,"mOffY":0})",
             R"({"mResName":"a","mLayer":"3000000000","mOffX":0,"mOffY":0})",
             R"({"mResName":"a","mLayer":"2.5","mOffX":0,"mOffY":0})",
             R"({"mResName":"a","mLayer":1,"mOffX":0,"mOffY":0,"mMaskable":1e300})",
             R"({"mResName":"a","mLayer":1,"mOffX":0,"mOffY":0,"mSpecialType":1,"mMaskLayer":[{"front":1}]})",
         })
        EXPECT_THROW(WardrobeItemImageData(std::string(R"({"images":[)") + element + "]}"), Error) << element;
}

} // namespace
} // namespace Zandrel
