#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

constexpr float Far = 1e9f;
constexpr float Full = 255;

/// Replaces each cell of a grid by the least, over all cells, of that cell's value plus its squared distance.
class SquaredDistances {
public:
    SquaredDistances(int width, int height)
        : m_width(width),
          m_height(height),
          m_values(std::max(width, height)),
          m_starts(m_values.size() + 1),
          m_apexes(m_values.size()) {}

    void Spread(std::vector<float>& grid) {
        for (int x = 0; x < m_width; ++x) SpreadLine(&grid[x], m_width, m_height);
        for (int y = 0; y < m_height; ++y) SpreadLine(&grid[y * m_width], 1, m_width);
    }

private:
    /// Builds the lower envelope of the parabolas that stand on the cells, then reads it off.
    void SpreadLine(float* cells, int stride, int count) {
        float *values = m_values.data(), *starts = m_starts.data();
        int* apexes = m_apexes.data();
        int last = -1;
        for (int i = 0; i < count; ++i) {
            values[i] = cells[i * stride];
            if (values[i] >= Far) continue;
            float start = -Far;
            for (; last >= 0; --last) {
                const int apex = apexes[last];
                start = (values[i] - values[apex] + i * i - apex * apex) / (2 * (i - apex));
                if (start > starts[last]) break;
            }
            apexes[++last] = i;
            starts[last] = start;
        }
        for (int i = 0, piece = 0; last >= 0 && i < count; ++i) {
            while (piece < last && starts[piece + 1] < i) ++piece;
            const int apex = apexes[piece];
            cells[i * stride] = values[apex] + (i - apex) * (i - apex);
        }
    }

    int m_width, m_height;
    std::vector<float> m_values, m_starts;
    std::vector<int> m_apexes;
};

} // namespace

void MakeDistanceField(GlyphBitmap& bitmap, float spread) {
    const std::size_t count = bitmap.pixels.size();
    std::vector<float> toInk(count), toPaper(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Partial coverage says how far the outline is from the pixel's centre.
        const uint8_t coverage = bitmap.pixels[i];
        const float outside = 0.5f - coverage / Full;
        toInk[i] = coverage == 0 ? Far : outside > 0 ? outside * outside : 0;
        toPaper[i] = coverage == Full ? Far : outside < 0 ? outside * outside : 0;
    }
    SquaredDistances distances(bitmap.width, bitmap.height);
    distances.Spread(toInk);
    distances.Spread(toPaper);
    for (std::size_t i = 0; i < count; ++i) {
        const float inside = std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
        bitmap.pixels[i] = static_cast<uint8_t>(Clamp01(0.5f + inside / (2 * spread)) * Full + 0.5f);
    }
}

} // namespace Engine
