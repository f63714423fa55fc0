/*
 * Checks how a resize query is read into a percentage and how a JPEG is scaled by it. Pictures are
 * drawn in memory at a known size, so the scaled sides can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Bitmap.h"
#include "standin/service/net/ScaledPicture.h"

namespace Zandrel::Service {
namespace {

using Engine::Bitmap;

TEST(ScaledPicture, ReadsOnlyTheResizeQueryWithAPercentage) {
    const struct {
        std::string query;
        std::optional<int> percent;
    } cases[] = {
        {"x-oss-process=image/resize,p_15", 15},
        {"x-oss-process=image/resize,p_100", 100},
        {"x-oss-process=image/resize,p_1", 1},
        {"x-oss-process=image/resize,p_0", std::nullopt},
        {"x-oss-process=image/resize,p_101", std::nullopt},
        {"x-oss-process=image/resize,p_", std::nullopt},
        {"x-oss-process=image/resize,p_15x", std::nullopt},
        {"", std::nullopt},
        {"other=1", std::nullopt},
    };
    // The range is 1 to 100, and text after the digits voids the query: 15x gives no percentage
    // rather than 15.
    for (const auto& c : cases) EXPECT_EQ(ScaledPicture::PercentOf(c.query), c.percent) << c.query;
}

// Each side is scaled, down to one pixel; what is no JPEG, or asked whole, comes back untouched.
TEST(ScaledPicture, ScalesAJpegsSidesAndLeavesTheRestAlone) {
    const std::string photo = ScaledPicture::Drawn(200, 400, 90);
    int width = 0, height = 0;
    ASSERT_TRUE(Bitmap::Measure(photo, width, height));
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 400);
    ASSERT_TRUE(Bitmap::Measure(ScaledPicture::Scaled(photo, 15), width, height));
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 60);
    const Bitmap small = Bitmap::Decode(ScaledPicture::Scaled(photo, 1));
    EXPECT_EQ(small.Width(), 2);
    EXPECT_EQ(small.Height(), 4);
    EXPECT_EQ(ScaledPicture::Scaled(photo, 100), photo);
    EXPECT_EQ(ScaledPicture::Scaled("not a picture", 15), "not a picture");
    // Forty bytes keep the start of the JPEG but not a whole picture, so a scaling that can't
    // decode its input must hand it back unchanged.
    const std::string damaged = photo.substr(0, 40);
    EXPECT_EQ(ScaledPicture::Scaled(damaged, 15), damaged);
}

} // namespace
} // namespace Zandrel::Service
