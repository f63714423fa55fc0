#include "engine/gfx/device/WindowPixels.h"

#include <random>

#include <gtest/gtest.h>

namespace Engine::WindowPixels {
namespace {

TEST(WindowPixels, TakesOnlyVisualsOfWholeBytesInPixelsOfFourBytes) {
    struct Case {
        int depth, bits;
        unsigned long red, green, blue;
        std::optional<Layout> layout;
    };
    const Case cases[] = {
        {24, 32, 0xff0000, 0xff00, 0xff, Layout{2, 1, 0}},
        {32, 32, 0xff0000, 0xff00, 0xff, Layout{2, 1, 0}},
        {24, 32, 0xff, 0xff00, 0xff0000, Layout{0, 1, 2}},
        // Packed in 3 bytes a pixel, rows of pixels of 4 bytes would come out skewed.
        {24, 24, 0xff0000, 0xff00, 0xff, std::nullopt},
        {16, 16, 0xf800, 0x7e0, 0x1f, std::nullopt},
        {30, 32, 0x3ff00000, 0xffc00, 0x3ff, std::nullopt},
        {24, 32, 0xff0000, 0xff0000, 0xff, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutOf(c.depth, c.bits, c.red, c.green, c.blue), c.layout) << c.depth << " " << c.bits;
}

/// Rows as the device reads them, the bottom first, come out top first in the window's order, opaque, for an odd and
/// an even number of rows.
TEST(WindowPixels, TurnsRowsOverIntoTheWindowsOrder) {
    for (const int height : {1, 2, 3}) {
        // Four pixels a step, and one left over.
        constexpr int Width = 5;
        std::vector<uint8_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < Width; ++x) pixels.insert(pixels.end(), {uint8_t(10 * y + x), 100, 200, 7});
        ToWindowOrder(pixels.data(), Width, height, Layout{2, 1, 0});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < Width; ++x) {
                const uint8_t* pixel = &pixels[4 * size_t(y * Width + x)];
                const std::vector<uint8_t> expected{200, 100, uint8_t(10 * (height - 1 - y) + x), 255};
                EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), expected) << height << " rows, " << x << "," << y;
            }
    }
}

/// Every layout of whole bytes, for rows of any length and pixels of any bytes, turned by shuffles of bytes or by
/// shifts alone, gives each byte where a plain move of byte by byte puts it.
TEST(WindowPixels, TurnsEveryLayoutAsAMoveByteByByteWould) {
    std::mt19937 random(7);
    for (int red = 0; red < 4; ++red)
        for (int green = 0; green < 4; ++green)
            for (int blue = 0; blue < 4; ++blue) {
                if (red == green || red == blue || green == blue) continue;
                const Layout layout{red, green, blue};
                const int alpha = 6 - red - green - blue;
                for (const int width : {1, 3, 4, 5, 8, 13, 37})
                    for (const int height : {1, 2, 5}) {
                        std::vector<uint8_t> pixels(size_t(width) * height * 4);
                        for (uint8_t& byte : pixels) byte = uint8_t(random());
                        std::vector<uint8_t> expected(pixels.size());
                        for (int y = 0; y < height; ++y)
                            for (int x = 0; x < width; ++x) {
                                const uint8_t* from = &pixels[4 * size_t((height - 1 - y) * width + x)];
                                uint8_t* to = &expected[4 * size_t(y * width + x)];
                                to[red] = from[0];
                                to[green] = from[1];
                                to[blue] = from[2];
                                to[alpha] = 255;
                            }
                        for (const bool shuffles : {true, false}) {
                            std::vector<uint8_t> turned = pixels;
                            ToWindowOrder(turned.data(), width, height, layout, shuffles);
                            EXPECT_EQ(turned, expected) << red << green << blue << " " << width << "x" << height
                                                        << (shuffles ? " shuffled" : "");
                        }
                    }
            }
}

/// The room grows at once to a frame larger than it, and shrinks to what the frames of the last spans needed only once
/// they all needed at most half of it; to none once the screen has been still for the last spans.
TEST(WindowPixels, KeepsRoomForTheFramesOfTheLastSpans) {
    constexpr size_t Page = RoomSize::Page, Whole = 2025 * Page;
    constexpr int Span = RoomSize::SpanFrames;
    /// Seconds in which no frame asks for room.
    constexpr size_t Still = 0;
    struct Frames {
        size_t bytes;
        int count;
    };
    struct Case {
        const char* what;
        std::vector<Frames> frames;
        size_t size;
    };
    const Case cases[] = {
        {"the first frame, in whole pages", {{Page + 1, 1}}, 2 * Page},
        {"a larger frame", {{10 * Page, 1}, {Whole, 1}}, Whole},
        {"small frames for a span", {{Whole, 1}, {10 * Page, Span}}, Whole},
        {"small frames for three spans", {{Whole, 1}, {10 * Page, 3 * Span}}, 10 * Page},
        {"the largest of the last spans",
         {{Whole, 1}, {10 * Page, 2 * Span}, {30 * Page, 1}, {10 * Page, Span}},
         30 * Page},
        {"frames that need more than half", {{Whole, 1}, {Whole / 2 + Page, 3 * Span}}, Whole},
        {"a whole frame among small ones", {{Whole, 1}, {10 * Page, 2 * Span}, {Whole, 1}, {10 * Page, Span}}, Whole},
        // A still screen asks for no room: the seconds after the last frame end spans that needed none.
        {"three still seconds after a whole frame", {{Whole, 1}, {Still, 3}}, Whole},
        {"four still seconds after a whole frame", {{Whole, 1}, {Still, 4}}, 0},
        {"four still seconds after small frames", {{Whole, 1}, {10 * Page, 3 * Span}, {Still, 4}}, 0},
        {"a frame among still seconds", {{Whole, 1}, {Still, 2}, {10 * Page, 1}, {Still, 2}}, Whole},
        {"a frame after the room went", {{Whole, 1}, {Still, 4}, {10 * Page, 1}}, 10 * Page},
    };
    for (const Case& c : cases) {
        RoomSize room;
        size_t size = 0;
        for (const Frames& frames : c.frames)
            for (int frame = 0; frame < frames.count; ++frame) {
                if (frames.bytes == Still) {
                    size = room.Unasked();
                    continue;
                }
                size = room.For(frames.bytes);
                ASSERT_GE(size, frames.bytes) << c.what;
            }
        EXPECT_EQ(size, c.size) << c.what;
    }
}

} // namespace
} // namespace Engine::WindowPixels
