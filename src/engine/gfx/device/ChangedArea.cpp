#include "engine/gfx/device/ChangedArea.h"

#include <cmath>
#include <cstring>

namespace Engine::ChangedArea {
namespace {

/// Shapes and glyphs fade out over about a pixel inside their triangles; rounding may lose one more.
constexpr int Margin = 2;

bool SameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
    for (int slot = 0; slot < DrawList::TextureSlots; ++slot)
        if (a.textures[slot].Get() != b.textures[slot].Get()) return false;
    // A material's values and code may change what it paints without a vertex moving.
    return a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.textureCount == b.textureCount &&
           a.features == b.features && !a.material && !b.material && a.mask == b.mask && a.clearsMask == b.clearsMask &&
           a.maskCutoff == b.maskCutoff && a.large == b.large;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameLayout(const Painted& a, const Painted& b) {
    const auto &x = a.list, &y = b.list;
    if (a.viewport != b.viewport || x.View() != y.View() || x.Batches().size() != y.Batches().size() ||
        x.Vertices().size() != y.Vertices().size() || x.Extras().size() != y.Extras().size() ||
        !SameBytes(x.Indices(), y.Indices()))
        return false;
    for (size_t i = 0; i < x.Batches().size(); ++i)
        if (!SameBatch(x.Batches()[i], y.Batches()[i])) return false;
    return true;
}

/// The world rectangle around the triangles whose vertices differ, in both lists; nothing if none do.
std::optional<Rect> MovedTriangles(const DrawList& before, const DrawList& now) {
    const auto& a = before.Vertices();
    const auto& b = now.Vertices();
    const bool extras = !now.Extras().empty();
    std::vector<bool> moved(a.size());
    bool any = false;
    for (size_t i = 0; i < a.size(); ++i) {
        moved[i] = std::memcmp(&a[i], &b[i], sizeof a[i]) != 0 ||
                   (extras && std::memcmp(&before.Extras()[i], &now.Extras()[i], sizeof before.Extras()[i]) != 0);
        any = any || moved[i];
    }
    if (!any) return std::nullopt;
    Rect area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    const auto take = [&](Vec2 point) {
        area.min = {std::min(area.min.x, point.x), std::min(area.min.y, point.y)};
        area.max = {std::max(area.max.x, point.x), std::max(area.max.y, point.y)};
    };
    const auto& indices = now.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!moved[indices[i]] && !moved[indices[i + 1]] && !moved[indices[i + 2]]) continue;
        for (size_t corner = i; corner < i + 3; ++corner) {
            take(a[indices[corner]].position);
            take(b[indices[corner]].position);
        }
    }
    if (area.min.x > area.max.x) return std::nullopt;
    return area;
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
        if (const auto area = MovedTriangles(before[i].list, painted.list))
            changed = Join(changed, ToPixels(*area, painted.list.View(), painted.viewport));
    }
    if (!changed) return std::nullopt;
    const PixelRect area = Inside(*changed, whole);
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

} // namespace Engine::ChangedArea
