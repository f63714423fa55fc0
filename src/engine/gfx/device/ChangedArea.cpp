#include "engine/gfx/device/ChangedArea.h"

#include <cmath>
#include <cstring>

#include "engine/gfx/Mesh.h"

namespace Engine::ChangedArea {
namespace {

/// Shapes and glyphs fade out over about a pixel inside their triangles; rounding may lose one more.
constexpr int Margin = 2;

/// All but where it starts in the list and how many triangles it has.
bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    for (int slot = 0; slot < DrawList::TextureSlots; ++slot)
        if (a.textures[slot].Get() != b.textures[slot].Get()) return false;
    // A material's values and code may change what it paints without a vertex moving.
    return a.textureCount == b.textureCount && a.features == b.features && !a.material && !b.material &&
           a.mask == b.mask && a.clearsMask == b.clearsMask && a.maskCutoff == b.maskCutoff && a.large == b.large;
}

bool SameLayout(const Painted& a, const Painted& b) {
    const auto &x = a.list, &y = b.list;
    if (a.viewport != b.viewport || x.View() != y.View() || x.Batches().size() != y.Batches().size() ||
        x.Extras().empty() != y.Extras().empty())
        return false;
    for (size_t i = 0; i < x.Batches().size(); ++i)
        if (!SameKind(x.Batches()[i], y.Batches()[i])) return false;
    return true;
}

/// Grows a world rectangle around the corners of triangles.
class Bounds {
public:
    void Take(const DrawList& list, size_t firstIndex, size_t count) {
        for (size_t i = firstIndex; i < firstIndex + count; ++i) {
            const Vec2 point = list.Vertices()[list.Indices()[i]].position;
            m_area.min = {std::min(m_area.min.x, point.x), std::min(m_area.min.y, point.y)};
            m_area.max = {std::max(m_area.max.x, point.x), std::max(m_area.max.y, point.y)};
        }
    }
    std::optional<Rect> Area() const {
        if (m_area.min.x > m_area.max.x) return std::nullopt;
        return m_area;
    }

private:
    Rect m_area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
};

bool SameCorner(const DrawList& a, uint32_t first, const DrawList& b, uint32_t second) {
    if (std::memcmp(&a.Vertices()[first], &b.Vertices()[second], sizeof(DrawList::PackedVertex)) != 0) return false;
    return a.Extras().empty() || std::memcmp(&a.Extras()[first], &b.Extras()[second], sizeof(VertexExtras)) == 0;
}

/// The world rectangle around the triangles that differ, where they were and where they are. A batch that gained or
/// lost triangles counts whole, as the vertices after the change no longer pair up.
std::optional<Rect> ChangedTriangles(const DrawList& before, const DrawList& now) {
    Bounds bounds;
    for (size_t batch = 0; batch < now.Batches().size(); ++batch) {
        const DrawList::Batch &a = before.Batches()[batch], &b = now.Batches()[batch];
        if (a.indexCount != b.indexCount) {
            bounds.Take(before, a.firstIndex, a.indexCount);
            bounds.Take(now, b.firstIndex, b.indexCount);
            continue;
        }
        for (int corner = 0; corner + 2 < b.indexCount; corner += 3) {
            const auto same = [&](int k) {
                return SameCorner(before, before.Indices()[a.firstIndex + corner + k], now,
                                  now.Indices()[b.firstIndex + corner + k]);
            };
            if (same(0) && same(1) && same(2)) continue;
            bounds.Take(before, a.firstIndex + corner, 3);
            bounds.Take(now, b.firstIndex + corner, 3);
        }
    }
    return bounds.Area();
}

PixelRect ToPixels(const Rect& area, const Rect& view, const PixelRect& viewport) {
    const float scaleX = viewport.width / view.Width(), scaleY = viewport.height / view.Height();
    const int left = int(std::floor((area.min.x - view.min.x) * scaleX)) + viewport.x - Margin;
    const int bottom = int(std::floor((area.min.y - view.min.y) * scaleY)) + viewport.y - Margin;
    const int right = int(std::ceil((area.max.x - view.min.x) * scaleX)) + viewport.x + Margin;
    const int top = int(std::ceil((area.max.y - view.min.y) * scaleY)) + viewport.y + Margin;
    return {left, bottom, right - left, top - bottom};
}

PixelRect Join(const std::optional<PixelRect>& a, const PixelRect& b) {
    if (!a) return b;
    const int left = std::min(a->x, b.x), bottom = std::min(a->y, b.y);
    const int right = std::max(a->x + a->width, b.x + b.width), top = std::max(a->y + a->height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

PixelRect Inside(const PixelRect& area, const PixelRect& whole) {
    const int left = std::max(area.x, whole.x), bottom = std::max(area.y, whole.y);
    const int right = std::min(area.x + area.width, whole.x + whole.width);
    const int top = std::min(area.y + area.height, whole.y + whole.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

} // namespace

std::optional<PixelRect> Between(const List<Painted>& before, const List<Painted>& now, const PixelRect& whole) {
    if (before.size() != now.size()) return whole;
    std::optional<PixelRect> changed;
    for (size_t i = 0; i < now.size(); ++i) {
        if (!SameLayout(before[i], now[i])) return whole;
        const Painted& painted = now[i];
        if (const auto area = ChangedTriangles(before[i].list, painted.list))
            changed = Join(changed, ToPixels(*area, painted.list.View(), painted.viewport));
    }
    if (!changed) return std::nullopt;
    const PixelRect area = Inside(*changed, whole);
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

} // namespace Engine::ChangedArea
