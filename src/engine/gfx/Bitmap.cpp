#include "engine/gfx/Bitmap.h"

#include <cstring>

#include "engine/gfx/Pixels.h"

namespace Engine {

Bitmap::Bitmap(int width, int height, Color fill) : m_width(width), m_height(height) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide)
        throw Error(Format("A picture cannot be {} by {} pixels", width, height));
    m_pixels.resize(std::size_t(width) * height * 4);
    if (fill == Color::Clear()) return;
    const auto bytes = Pixels::ToBytes(fill);
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) std::memcpy(Data() + i, bytes.data(), 4);
}

Color Bitmap::GetPixel(int x, int y) const {
    if (IsEmpty()) return Color::Clear();
    const uint8_t* pixel = Row(m_height - 1 - std::clamp(y, 0, m_height - 1)) + std::clamp(x, 0, m_width - 1) * 4;
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    std::memcpy(Row(m_height - 1 - y) + x * 4, Pixels::ToBytes(color).data(), 4);
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    if (left >= m_width || top >= m_height) return;
    const int from = std::max(left, 0);
    const int to = std::min(left + source.m_width, m_width);
    if (to <= from) return;
    for (int y = std::max(top, 0); y < std::min(top + source.m_height, m_height); ++y)
        std::memcpy(Row(y) + from * 4, source.Row(y - top) + (from - left) * 4, std::size_t(to - from) * 4);
}

void JoinedRuns(const uint8_t* cells, int columns, int rows, std::vector<PixelRect>& parts) {
    parts.clear();
    // The rectangles that reach the row before, and the runs of this one: lent by each call to the next, as the
    // planning of a frame joins a few hundred small grids.
    thread_local std::vector<int> open, stillOpen;
    thread_local std::vector<PixelRect> runs;
    open.clear();
    const uint8_t* last = nullptr;
    for (int y = 0; y <= rows; ++y) {
        const uint8_t* row = cells + std::size_t(y) * columns;
        // A row like the one before it takes each rectangle that reaches that one a row further, and begins none.
        if (last && y < rows && std::memcmp(row, last, columns) == 0) {
            for (int index : open) ++parts[index].height;
            continue;
        }
        last = row;
        runs.clear();
        // Eight cells at a time where all are clear, or all 1, as over most of a grid.
        const auto eight = [&](int x) {
            uint64_t cells;
            std::memcpy(&cells, row + x, 8);
            return cells;
        };
        constexpr uint64_t AllFilled = 0x0101010101010101;
        for (int x = 0; y < rows && x < columns;) {
            while (x + 8 <= columns && eight(x) == 0) x += 8;
            if (x == columns) break;
            if (!row[x]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x + 8 <= columns && eight(x) == AllFilled) x += 8;
            while (x < columns && row[x]) ++x;
            runs.push_back({first, y, x - first, 1});
        }
        stillOpen.clear();
        std::size_t next = 0;
        // Both are in order along the row, so one pass pairs each rectangle with a run of the same span.
        for (int index : open) {
            const PixelRect part = parts[index];
            while (next < runs.size() && runs[next].x < part.x) {
                stillOpen.push_back(int(parts.size()));
                parts.push_back(runs[next++]);
            }
            if (next < runs.size() && runs[next].x == part.x && runs[next].width == part.width) {
                ++parts[index].height;
                ++next;
                stillOpen.push_back(index);
            }
        }
        for (; next < runs.size(); ++next) {
            stillOpen.push_back(int(parts.size()));
            parts.push_back(runs[next]);
        }
        std::swap(open, stillOpen);
    }
}

std::vector<PixelRect> JoinedRuns(const uint8_t* cells, int columns, int rows) {
    std::vector<PixelRect> parts;
    JoinedRuns(cells, columns, rows, parts);
    return parts;
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap part(area.width, area.height);
    part.Paste(*this, -area.x, -area.y);
    return part;
}

namespace {

/// Colours are weighed by their alpha, so that clear pixels do not darken their neighbours.
void Average(const Bitmap& source, PixelRect area, uint8_t* result) {
    uint64_t sums[4] = {};
    for (int y = area.y; y < area.y + area.height; ++y) {
        const uint8_t* pixel = source.Row(y) + area.x * 4;
        for (int x = 0; x < area.width; ++x, pixel += 4) {
            for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
            sums[3] += pixel[3];
        }
    }
    if (sums[3] == 0) return;
    for (int channel = 0; channel < 3; ++channel) result[channel] = uint8_t(sums[channel] / sums[3]);
    result[3] = uint8_t(sums[3] / (area.width * area.height));
}

} // namespace

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap result(width, height);
    if (IsEmpty()) return result;
    for (int y = 0; y < height; ++y) {
        const int top = y * m_height / height;
        const int rows = std::max(1, (y + 1) * m_height / height - top);
        for (int x = 0; x < width; ++x) {
            const int left = x * m_width / width;
            const int columns = std::max(1, (x + 1) * m_width / width - left);
            Average(*this, {left, top, columns, rows}, result.Row(y) + x * 4);
        }
    }
    return result;
}

void Bitmap::Unpremultiply() {
    for (uint8_t *pixel = Data(), *end = pixel + m_pixels.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = uint8_t(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
}

} // namespace Engine
