#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A block of pixels, counted from a picture's top left corner as picture files do.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The filled cells of a grid, one byte a cell row by row, as rectangles apart from each other in cells: each run of
/// filled cells along a row, made taller for as long as the rows after it hold the same run.
std::vector<PixelRect> JoinedRuns(const uint8_t* cells, int columns, int rows);
/// The same into `parts`, which it empties first, so that a caller that joins many grids keeps one list.
void JoinedRuns(const uint8_t* cells, int columns, int rows, std::vector<PixelRect>& parts);

/// A picture in memory: four bytes a pixel, RGBA with straight alpha, top row first. Usable on any thread.
class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    /// Throws for a side below 0 or above `MaxSide`.
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// Reads a PNG or a JPEG. Anything else, or a damaged one, gives an empty bitmap and the reason in `error`.
    static Bitmap Decode(std::string_view bytes, std::string* error = nullptr);
    /// Reads only the size. False when the bytes do not begin as a PNG or JPEG of a usable size.
    static bool Measure(std::string_view bytes, int& width, int& height);
    /// Both give nothing for an empty bitmap. A JPEG has no alpha.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    bool IsEmpty() const { return m_pixels.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    uint8_t* Data() { return m_pixels.data(); }
    const uint8_t* Data() const { return m_pixels.data(); }
    uint8_t* Row(int fromTop) { return Data() + std::size_t(fromTop) * m_width * 4; }
    const uint8_t* Row(int fromTop) const { return Data() + std::size_t(fromTop) * m_width * 4; }

    /// Here y points up, as on the screen: row 0 is the bottom one. A read outside gives the nearest pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Copies `source` with its top left corner to this place; what falls outside is left out.
    void Paste(const Bitmap& source, int left, int top);
    Bitmap Cropped(PixelRect area) const;
    /// Each new pixel is the mean of those it covers.
    Bitmap Resized(int width, int height) const;
    /// For pixels that were filled in with their colour multiplied by their alpha.
    void Unpremultiply();

private:
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace Engine
