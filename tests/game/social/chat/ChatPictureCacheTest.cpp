/*
 * Checks, from fixed inputs, two string functions of ChatRoomLogic that must agree on when a
 * picture is scaled: one gives its file name in the cache, the other the address to request.
 */
#include <gtest/gtest.h>

#include "game/social/ChatRoomLogic.h"

namespace Zandrel {
namespace {

// A picture is kept once per quality, under a name that cannot leave the cache's folder.
TEST(ChatPictureCache, NamesAPictureByItsLastSegmentAndQuality) {
    // The name is the last segment without its extensions, so "123_photo.tar.gz" at 99 gives
    // "123_photo_99%.jpg". An empty name is the refusal, given here for an address ending in a
    // slash, for "..png" and for a backslash in the segment.
    const struct {
        std::string url;
        int quality;
        std::string name;
    } cases[] = {
        {"https://content.example/cover/wardrobe/123_photo.png", 15, "123_photo_15%.jpg"},
        {"https://content.example/cover/wardrobe/123_photo.png", 100, "123_photo.jpg"},
        {"https://content.example/cover/wardrobe/123_photo.png", 0, "123_photo.jpg"},
        {"https://content.example/cover/wardrobe/123_photo.tar.gz", 99, "123_photo_99%.jpg"},
        {"123_photo.png", 1, "123_photo_1%.jpg"},
        {"https://content.example/cover/wardrobe/", 15, ""},
        {"https://content.example/cover/wardrobe/..png", 15, ""},
        {"https://content.example/cover/..\\..\\evil.png", 15, ""},
        {"https://content.example/cover/a\\b.png", 15, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChatRoomLogic::CacheName(c.url, c.quality), c.name) << c.url << " " << c.quality;
}

// Quality 0 asks for the unscaled picture just as 100 does, which matches the shared name without
// a suffix.
TEST(ChatPictureCache, AsksTheContentServerToScaleBelowAHundred) {
    const std::string url = "https://content.example/cover/wardrobe/123_photo.png";
    EXPECT_EQ(ChatRoomLogic::RequestAddress(url, 15), url + "?x-oss-process=image/resize,p_15");
    EXPECT_EQ(ChatRoomLogic::RequestAddress(url, 100), url);
    EXPECT_EQ(ChatRoomLogic::RequestAddress(url, 0), url);
}

} // namespace
} // namespace Zandrel
