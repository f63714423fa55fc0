/*
 * Checks a region of changed rectangles against a plain model that tries the pairs in turn. Both
 * get the same rectangles, and must end with the same list in the same order, so a change to the
 * order of joining, or to how ties are settled, fails here even if the area covered is the same.
 * Rectangles go in singly, as a list and from another region, with touching ones joined or kept
 * apart.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/gfx/device/ChangedArea.h"

namespace Engine::ChangedArea {
namespace {

/// Every pair of rectangles tried for each one added past the most: what a region must come to, in the same order.
struct Joined {
    List<PixelRect> rects;

    // The smallest rectangle that holds both, including pixels that neither covers.
    static PixelRect Around(const PixelRect& a, const PixelRect& b) {
        const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
        return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
                std::max(a.y + a.height, b.y + b.height) - bottom};
    }
    static int64_t Pixels(const PixelRect& rect) { return int64_t(rect.width) * rect.height; }
    static bool Meet(const PixelRect& a, const PixelRect& b, bool touching) {
        // With a slack of 1, spans 0 to 16 and 16 to 32 count as meeting, since 16 < 17; without
        // it they stay apart.
        const int slack = touching ? 1 : 0;
        return a.x < b.x + b.width + slack && b.x < a.x + a.width + slack && a.y < b.y + b.height + slack &&
               b.y < a.y + a.height + slack;
    }

    void Add(PixelRect rect, bool touching) {
        if (rect.width <= 0 || rect.height <= 0) return;
        for (int i = 0; i < rects.Count();) {
            if (!Meet(rects[i], rect, touching)) {
                ++i;
                continue;
            }
            rect = Around(rect, rects[i]);
            rects.RemoveAt(i);
            // The grown rectangle may now reach some that were passed over before, so the search
            // starts again.
            i = 0;
        }
        rects.push_back(rect);
        if (rects.Count() <= Region::MostRects) return;
        int first = 0, second = 1;
        // The waste is what the joined box covers beyond the two: squares of 16 with a gap of 16
        // between them waste 48 × 16 - 2 × 256 = 256 pixels. On a tie the first pair found stays.
        int64_t least = INT64_MAX;
        for (int i = 0; i < rects.Count(); ++i)
            for (int j = i + 1; j < rects.Count(); ++j)
                if (const int64_t waste = Pixels(Around(rects[i], rects[j])) - Pixels(rects[i]) - Pixels(rects[j]);
                    waste < least)
                    std::tie(least, first, second) = std::tuple(waste, i, j);
        const PixelRect both = Around(rects[first], rects[second]);
        // The second index is the larger, so removing it first leaves the other valid.
        rects.RemoveAt(second);
        rects.RemoveAt(first);
        // The box may meet others, so it is added like a new one. Two are gone by now, so the list
        // cannot pass the most again and this goes no deeper.
        Add(both, touching);
    }
};

/// Cells of a grid, as a rain's changes come, and rectangles strewn at random that overlap and touch.
List<PixelRect> Strewn(int seed, bool cells) {
    // The standard fixes this generator's sequence for a seed, and taking remainders avoids its
    // distributions, whose results differ between libraries.
    std::mt19937 random(seed);
    List<PixelRect> rects;
    for (int k = 0; k < 300; ++k) {
        // Cells lie on multiples of 16 and so often share an edge exactly, where touching and
        // overlapping differ.
        if (cells)
            rects.push_back({16 * int(random() % 68), 16 * int(random() % 120), 16 * int(1 + random() % 3), 16});
        else
            rects.push_back(
                {int(random() % 1080), int(random() % 1920), int(1 + random() % 40), int(1 + random() % 40)});
    }
    return rects;
}

TEST(ChangedRegion, ManyRectanglesJoinAsEachPairTriedInTurnWouldJoinThem) {
    int full = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        const List<PixelRect> rects = Strewn(seed, seed % 2 == 0);
        SCOPED_TRACE(seed);
        Joined apart, touching;
        Region oneByOne, together, added, fromRegion;
        for (const PixelRect& rect : rects) {
            apart.Add(rect, false);
            touching.Add(rect, true);
            oneByOne.AddApart(rect);
            added.Add(rect);
        }
        together.AddApart(rects);
        // A region already full takes in another one's rectangles.
        Region half;
        for (int k = 0; k < rects.Count() / 2; ++k) half.AddApart(rects[k]);
        Region rest;
        for (int k = rects.Count() / 2; k < rects.Count(); ++k) rest.AddApart(rects[k]);
        // The model gets the rectangles that the two halves had already come to, not the original
        // ones, as those are what one region takes from the other.
        Joined halves;
        for (const PixelRect& rect : half.Rects()) halves.Add(rect, false);
        for (const PixelRect& rect : rest.Rects()) halves.Add(rect, false);
        fromRegion = half;
        fromRegion.AddApart(rest);

        // Adds 1 for a seed that ends with a full region.
        full += apart.rects.Count() == Region::MostRects;
        EXPECT_EQ(oneByOne.Rects(), apart.rects);
        EXPECT_EQ(together.Rects(), apart.rects);
        EXPECT_EQ(added.Rects(), touching.rects);
        EXPECT_EQ(fromRegion.Rects(), halves.rects);
    }
    // Some stay at the most, and so joined pairs to the last.
    EXPECT_GE(full, 2);
}

} // namespace
} // namespace Engine::ChangedArea
