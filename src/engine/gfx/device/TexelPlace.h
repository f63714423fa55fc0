#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/gfx/Bitmap.h"

namespace Engine {

/// Where a triangle that shows a picture lays the picture's texels on the surface: the map from a texel to the
/// surface's point, which the triangle's texture coordinates follow, and the texels the triangle reads. Both the
/// change finder and the device's cut use it to tell where a part of the picture that holds colour may paint.
struct TexelPlace {
    /// A box of texels or of the surface's pixels, its edges as numbers.
    struct Box {
        double x0, x1, y0, y1;
    };

    /// The corners' texels (from the picture's lower left) and their places on the surface; nothing when the
    /// triangle's texels are all on one line.
    static std::optional<TexelPlace> Of(const double tx[3], const double ty[3], const double px[3], const double py[3],
                                        double width, double height) {
        const double a = tx[1] - tx[0], b = tx[2] - tx[0], c = ty[1] - ty[0], d = ty[2] - ty[0];
        const double det = a * d - b * c;
        if (std::abs(det) < 1e-6) return std::nullopt;
        TexelPlace place;
        place.tx = tx[0];
        place.ty = ty[0];
        place.px = px[0];
        place.py = py[0];
        place.m00 = ((px[1] - px[0]) * d - (px[2] - px[0]) * c) / det;
        place.m01 = ((px[2] - px[0]) * a - (px[1] - px[0]) * b) / det;
        place.m10 = ((py[1] - py[0]) * d - (py[2] - py[0]) * c) / det;
        place.m11 = ((py[2] - py[0]) * a - (py[1] - py[0]) * b) / det;
        place.read = {std::min({tx[0], tx[1], tx[2]}), std::max({tx[0], tx[1], tx[2]}), std::min({ty[0], ty[1], ty[2]}),
                      std::max({ty[0], ty[1], ty[2]})};
        place.width = width;
        place.height = height;
        return place;
    }

    /// Smoothing blends the texels within half a texel and one more of the point read; a texel on the picture's edge
    /// also colours all that lies beyond, which reads it as the nearest. Half a texel and a pixel more leave room for
    /// rounding.
    static constexpr double Reach = 1;

    /// The texels whose colour the part may spread to; nothing when no point of the triangle reads so far.
    std::optional<Box> Reached(const PixelRect& part) const {
        Box box{part.x - Reach, part.x + part.width + Reach, part.y - Reach, part.y + part.height + Reach};
        if (part.x == 0) box.x0 = std::min(box.x0, read.x0 - Reach);
        if (part.x + part.width >= width) box.x1 = std::max(box.x1, read.x1 + Reach);
        if (part.y == 0) box.y0 = std::min(box.y0, read.y0 - Reach);
        if (part.y + part.height >= height) box.y1 = std::max(box.y1, read.y1 + Reach);
        if (box.x1 < read.x0 - Reach || box.x0 > read.x1 + Reach || box.y1 < read.y0 - Reach ||
            box.y0 > read.y1 + Reach)
            return std::nullopt;
        return box;
    }

    /// From how many pixels a texel a picture's finer cells are worth looking at: there a cell of `Texture::CellSide`
    /// texels spans half again as many pixels as the squares of 4 a side in which the places where a picture paints are
    /// gathered, and the finer ones leave fewer of those squares marked beside what it paints. Laid smaller, as most
    /// pictures of a page are, the finer cells part what changed into more rectangles for about as many pixels.
    static constexpr double FineCellsFrom = 1.5;
    /// Whether the triangle lays each texel over at least `FineCellsFrom` pixels along both of the picture's axes.
    bool Magnified() const { return std::min(std::hypot(m00, m10), std::hypot(m01, m11)) >= FineCellsFrom; }

    /// The box on the surface around those texels' places.
    Box OnSurface(const Box& texels) const {
        Box box{INFINITY, -INFINITY, INFINITY, -INFINITY};
        for (const double x : {texels.x0, texels.x1})
            for (const double y : {texels.y0, texels.y1}) {
                const double sx = px + m00 * (x - tx) + m01 * (y - ty);
                const double sy = py + m10 * (x - tx) + m11 * (y - ty);
                box.x0 = std::min(box.x0, sx);
                box.x1 = std::max(box.x1, sx);
                box.y0 = std::min(box.y0, sy);
                box.y1 = std::max(box.y1, sy);
            }
        return box;
    }

    /// The first corner's texel and place, and the map's matrix.
    double tx = 0, ty = 0, px = 0, py = 0;
    double m00 = 0, m01 = 0, m10 = 0, m11 = 0;
    /// The texels the triangle reads between its corners.
    Box read{};
    double width = 0, height = 0;
};

} // namespace Engine
