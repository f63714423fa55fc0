#include "engine/gfx/device/ChangedArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/device/TexelPlace.h"

namespace Engine::ChangedArea {
namespace {

/// Shapes and glyphs fade out over about a pixel inside their triangles; rounding may lose one more.
constexpr int Margin = 2;

/// All that decides how its triangles are painted, but for which slots its textures take: a triangle that shows the
/// same texture from another slot paints the same pixels. Whether it is large only rules what may join it.
bool SameKind(const DrawList::Batch& a, const DrawList::Batch& b) {
    // A material's values and code may change what it paints without a vertex moving.
    return a.features == b.features && !a.material && !b.material;
}

/// The texture in the slot that a corner names, if it names one.
const Texture* SlotTexture(const DrawList::Batch& batch, float slot) {
    const int index = int(slot);
    return float(index) == slot && index >= 0 && index < batch.textureCount ? batch.textures[index].Get() : nullptr;
}

/// What a batch does to the mask reaches beyond its own triangles.
bool SameMasking(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.mask == b.mask && a.clearsMask == b.clearsMask && a.maskCutoff == b.maskCutoff;
}

/// Whether both land alike, so that their batches may be compared.
bool SamePlace(const Painted& a, const Painted& b) {
    return a.viewport == b.viewport && a.list.View() == b.list.View() &&
           a.list.Extras().empty() == b.list.Extras().empty();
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

bool SameCorner(const DrawList& a, const DrawList::Batch& batchA, uint32_t first, const DrawList& b,
                const DrawList::Batch& batchB, uint32_t second) {
    DrawList::PackedVertex x = a.Vertices()[first], y = b.Vertices()[second];
    const Texture *textureX = SlotTexture(batchA, x.style.y), *textureY = SlotTexture(batchB, y.style.y);
    if (textureX != textureY) return false;
    if (textureX) x.style.y = y.style.y = 0;
    if (std::memcmp(&x, &y, sizeof(DrawList::PackedVertex)) != 0) return false;
    return a.Extras().empty() || std::memcmp(&a.Extras()[first], &b.Extras()[second], sizeof(VertexExtras)) == 0;
}

/// Finds the copy of a kept part that holds an index of a list.
class CopiesOf {
public:
    explicit CopiesOf(const DrawList& list) : m_copies(list.Copies()) {}

    const DrawList::Copy* At(int index) const {
        const auto after = std::upper_bound(m_copies.begin(), m_copies.end(), index,
                                            [](int at, const DrawList::Copy& copy) { return at < copy.firstIndex; });
        if (after == m_copies.begin()) return nullptr;
        const DrawList::Copy& copy = *(after - 1);
        return index < copy.firstIndex + copy.indexCount ? &copy : nullptr;
    }

private:
    const List<DrawList::Copy>& m_copies;
};

/// Tells alike triangles of two lists apart from those that differ, passing over those that lie at one place in
/// copies of one kept part: their corners are the same without a look.
class Alike {
public:
    Alike(const DrawList& before, const DrawList& now)
        : m_before(before), m_now(now), m_copiesA(before), m_copiesB(now) {}

    /// How many triangles from the one at `a` in the first list and the one at `b` in the second on are alike,
    /// counting forward, or with `backward` back from them; 0 when the first two differ. The batches are those that
    /// hold them.
    int From(const DrawList::Batch& batchA, int a, const DrawList::Batch& batchB, int b, bool backward = false) const {
        const DrawList::Copy *x = m_copiesA.At(a), *y = m_copiesB.At(b);
        if (x && y && x->part == y->part && x->batch == y->batch && a - x->firstIndex == b - y->firstIndex)
            return backward ? (a - x->firstIndex) / 3 + 1
                            : std::min(x->firstIndex + x->indexCount - a, y->firstIndex + y->indexCount - b) / 3;
        for (int k = 0; k < 3; ++k)
            if (!SameCorner(m_before, batchA, m_before.Indices()[a + k], m_now, batchB, m_now.Indices()[b + k]))
                return 0;
        return 1;
    }

private:
    const DrawList &m_before, &m_now;
    const CopiesOf m_copiesA, m_copiesB;
};

/// Which of the two lists compared a triangle is in.
enum class EFrame { Before, Now };

/// Cuts a world rectangle on a triangle to what its clip lets show; nothing if it shows none of it. Each corner
/// carries a clip and the shader takes one of them, so the rectangle around all three holds what any lets through.
std::optional<Rect> Clipped(const DrawList& list, const DrawList::Batch& batch, size_t firstIndex, Rect area) {
    if (!(batch.features & DrawList::Clips)) return area;
    Rect clip{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (size_t k = firstIndex; k < firstIndex + 3; ++k) {
        const Vec4& corner = list.Vertices()[list.Indices()[k]].clip;
        clip.min = {std::min(clip.min.x, corner.x), std::min(clip.min.y, corner.y)};
        clip.max = {std::max(clip.max.x, corner.z), std::max(clip.max.y, corner.w)};
    }
    area.min = {std::max(area.min.x, clip.min.x), std::max(area.min.y, clip.min.y)};
    area.max = {std::min(area.max.x, clip.max.x), std::min(area.max.y, clip.max.y)};
    if (area.max.x < area.min.x || area.max.y < area.min.y) return std::nullopt;
    return area;
}

/// Calls `take` with the world rectangle of what a triangle of the batch may paint, the frame it is in and its first
/// index; not at all if its clip hides it.
template <class Take>
void TakeTriangle(const DrawList& list, EFrame frame, const DrawList::Batch& batch, int first, Take& take) {
    Bounds bounds;
    bounds.Take(list, first, 3);
    if (const std::optional<Rect> area = Clipped(list, batch, first, *bounds.Area())) take(*area, frame, first);
}

/// Calls `take` with the world rectangle of each triangle of a batch, the frame it is in and its first index.
template <class Take>
void ForEachTriangle(const DrawList& list, EFrame frame, const DrawList::Batch& batch, Take take) {
    for (int first = batch.firstIndex; first + 2 < batch.firstIndex + batch.indexCount; first += 3)
        TakeTriangle(list, frame, batch, first, take);
}

/// Whether every batch of a list paints its triangles by their corners alone, with no material and no mask: then
/// its triangles may be compared in painting order whatever batches hold them.
bool PaintsByCorners(const DrawList& list) {
    return !list.Batches().Any([](const DrawList::Batch& batch) {
        return batch.material || batch.mask != DrawList::EMask::None || batch.clearsMask;
    });
}

/// Whether both have as many batches, each with as many triangles drawn as its pair the same way: then the batches
/// pair up one to one as the triangles do in painting order, and are compared so at no further cost.
bool SameShape(const DrawList& before, const DrawList& now) {
    const auto &a = before.Batches(), &b = now.Batches();
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].indexCount != b[i].indexCount || a[i].features != b[i].features) return false;
    return true;
}

/// A triangle in painting order: the batch that holds it, and its first index.
struct TriangleAt {
    int batch, first;
};

List<TriangleAt> TrianglesOf(const DrawList& list) {
    List<TriangleAt> triangles;
    triangles.reserve(list.Indices().size() / 3);
    for (int batch = 0; batch < int(list.Batches().size()); ++batch) {
        const DrawList::Batch& each = list.Batches()[batch];
        for (int first = each.firstIndex; first + 2 < each.firstIndex + each.indexCount; first += 3)
            triangles.push_back({batch, first});
    }
    return triangles;
}

/// Alike triangles have alike keys: the corners, with the texture each shows in place of its slot.
uint64_t KeyOf(const DrawList& list, const TriangleAt& triangle) {
    const DrawList::Batch& batch = list.Batches()[triangle.batch];
    uint64_t key = 0x9e3779b97f4a7c15u;
    const auto mix = [&](uint64_t word) { key = (key ^ word) * 0xff51afd7ed558ccdu; };
    for (int k = 0; k < 3; ++k) {
        DrawList::PackedVertex corner = list.Vertices()[list.Indices()[triangle.first + k]];
        const Texture* texture = SlotTexture(batch, corner.style.y);
        if (texture) corner.style.y = 0;
        mix(reinterpret_cast<uintptr_t>(texture));
        uint32_t words[sizeof(corner) / sizeof(uint32_t)];
        std::memcpy(words, &corner, sizeof(words));
        for (const uint32_t word : words) mix(word);
    }
    return key ^ (key >> 29);
}

/// How many items two sequences of these lengths share at their start and then at their end, `same(x, y, backward)`
/// telling how many are alike from the x-th and the y-th on, or back from them.
template <class Same>
std::pair<int, int> AlikeEnds(int countA, int countB, const Same& same) {
    const int shorter = std::min(countA, countB);
    int head = 0, tail = 0;
    while (head < shorter)
        if (const int count = same(head, head, false))
            head = std::min(head + count, shorter);
        else
            break;
    while (tail < shorter - head)
        if (const int count = same(countA - 1 - tail, countB - 1 - tail, true))
            tail = std::min(tail + count, shorter - head);
        else
            break;
    return {head, tail};
}

/// Calls `take` for each triangle of two lists that paint by their corners alone and that differs, in painting order
/// and whatever batches hold them: as a batch takes in a texture, the triangles after it move on into the next ones,
/// and still paint the same. Those alike at the start and at the end pair up; between them each pairs with the next
/// alike one of the other list, and those passed over, or without one, differ. False, having called nothing, when
/// triangles came or went among more than a few thousand that differ, as in a downpour of particles, whose batches
/// are compared faster one by one.
template <class Take>
bool ForEachChangedInOrder(const DrawList& before, const DrawList& now, Take& take) {
    constexpr int MostSought = 4096;
    const List<TriangleAt> a = TrianglesOf(before), b = TrianglesOf(now);
    const Alike alike(before, now);
    const auto same = [&](int x, int y, bool backward = false) {
        return alike.From(before.Batches()[a[x].batch], a[x].first, now.Batches()[b[y].batch], b[y].first, backward);
    };
    const auto differs = [&](EFrame frame, int from, int to) {
        const DrawList& list = frame == EFrame::Before ? before : now;
        const List<TriangleAt>& triangles = frame == EFrame::Before ? a : b;
        for (int i = from; i < to; ++i)
            TakeTriangle(list, frame, list.Batches()[triangles[i].batch], triangles[i].first, take);
    };
    const auto [head, tail] = AlikeEnds(a.Count(), b.Count(), same);
    const int endA = a.Count() - tail, endB = b.Count() - tail;
    // As many on each side, as when things only moved, they pair up in turn.
    if (endA == endB) {
        for (int x = head; x < endA; ++x)
            if (same(x, x) == 0) differs(EFrame::Before, x, x + 1), differs(EFrame::Now, x, x + 1);
        return true;
    }
    if (std::max(endA, endB) - head > MostSought) return false;
    // The keys of the rest of each list, from `head` on, made once: particles that all move look each one up.
    const auto keysOf = [&](const DrawList& list, const List<TriangleAt>& triangles, int to) {
        List<uint64_t> keys;
        keys.reserve(to - head);
        for (int i = head; i < to; ++i) keys.push_back(KeyOf(list, triangles[i]));
        return keys;
    };
    const List<uint64_t> keysA = keysOf(before, a, endA), keysB = keysOf(now, b, endB);
    // Where each key comes in the rest of each list, in order of keys and then of places.
    using Places = List<std::pair<uint64_t, int>>;
    const auto placesOf = [&](const List<uint64_t>& keys) {
        Places places;
        places.reserve(keys.size());
        for (int i = 0; i < keys.Count(); ++i) places.push_back({keys[i], head + i});
        std::sort(places.begin(), places.end());
        return places;
    };
    const Places placesA = placesOf(keysA), placesB = placesOf(keysB);
    // The first place from `after` on where the other list has a triangle alike to this one.
    const auto next = [](const Places& places, uint64_t key, int after, const auto& isAlike) -> std::optional<int> {
        for (auto place = std::lower_bound(places.begin(), places.end(), std::pair{key, after});
             place != places.end() && place->first == key; ++place)
            if (isAlike(place->second)) return place->second;
        return std::nullopt;
    };
    int x = head, y = head;
    while (x < endA && y < endB) {
        if (same(x, y) > 0) {
            ++x, ++y;
            continue;
        }
        const std::optional<int> inNow = next(placesB, keysA[x - head], y + 1, [&](int at) { return same(x, at) > 0; });
        const std::optional<int> inBefore =
            next(placesA, keysB[y - head], x + 1, [&](int at) { return same(at, y) > 0; });
        // The shorter way round: what the other list has before the next alike one differs.
        if (inNow && (!inBefore || *inNow - y <= *inBefore - x)) {
            differs(EFrame::Now, y, *inNow);
            y = *inNow;
        } else if (inBefore) {
            differs(EFrame::Before, x, *inBefore);
            x = *inBefore;
        } else {
            differs(EFrame::Before, x, x + 1);
            differs(EFrame::Now, y, y + 1);
            ++x, ++y;
        }
    }
    differs(EFrame::Before, x, endA);
    differs(EFrame::Now, y, endB);
    return true;
}

/// Calls `take` with the world rectangle of each triangle that differs, around where it was and where it is, with the
/// frame it is in and its first index there. In a
/// batch that gained or lost triangles, as particles do, those before and after the change still pair up, counted
/// from its start and from its end. A batch that draws otherwise, with another shader or a material, differs in all
/// its triangles: they alone show it. When batches came or went, those that stayed as they were pair up from
/// the start and from the end, and the others differ in all their triangles; false if one of those touches the mask,
/// whose reach is not its triangles. Lists that paint by their corners alone, with batches shaped otherwise than
/// before, are compared in painting order instead, whatever batches hold their triangles (`ForEachChangedInOrder`).
template <class Take>
bool ForEachChangedTriangle(const DrawList& before, const DrawList& now, Take take) {
    if (!SameShape(before, now) && PaintsByCorners(before) && PaintsByCorners(now) &&
        ForEachChangedInOrder(before, now, take))
        return true;
    const auto &batchesA = before.Batches(), &batchesB = now.Batches();
    const size_t shorterList = std::min(batchesA.size(), batchesB.size());
    const Alike alike(before, now);
    // Those that stayed as they were pair up from either end; between them, those that mask alike pair up in turn.
    size_t unchangedFirst = 0, unchangedLast = 0;
    if (batchesA.size() != batchesB.size()) {
        const auto unchanged = [&](size_t a, size_t b) {
            const DrawList::Batch &x = batchesA[a], &y = batchesB[b];
            if (!SameMasking(x, y) || !SameKind(x, y) || x.indexCount != y.indexCount) return false;
            for (int i = 0; i < x.indexCount;) {
                const int count = alike.From(x, x.firstIndex + i, y, y.firstIndex + i);
                if (count == 0) return false;
                i += 3 * count;
            }
            return true;
        };
        while (unchangedFirst < shorterList && unchanged(unchangedFirst, unchangedFirst)) ++unchangedFirst;
        while (unchangedLast < shorterList - unchangedFirst &&
               unchanged(batchesA.size() - 1 - unchangedLast, batchesB.size() - 1 - unchangedLast))
            ++unchangedLast;
    }
    const size_t endA = batchesA.size() - unchangedLast, endB = batchesB.size() - unchangedLast;
    size_t paired = unchangedFirst;
    while (paired < std::min(endA, endB) && SameMasking(batchesA[paired], batchesB[paired])) ++paired;
    const auto masks = [](const DrawList::Batch& batch) {
        return batch.mask != DrawList::EMask::None || batch.clearsMask;
    };
    for (size_t i = paired; i < endA; ++i)
        if (masks(batchesA[i])) return false;
    for (size_t i = paired; i < endB; ++i)
        if (masks(batchesB[i])) return false;
    for (size_t i = paired; i < endA; ++i) ForEachTriangle(before, EFrame::Before, batchesA[i], take);
    for (size_t i = paired; i < endB; ++i) ForEachTriangle(now, EFrame::Now, batchesB[i], take);
    // The unchanged ones at the end differ in nothing.
    for (size_t pair = unchangedFirst; pair < paired; ++pair) {
        const DrawList::Batch &a = batchesA[pair], &b = batchesB[pair];
        const int countA = a.indexCount / 3, countB = b.indexCount / 3;
        // How many triangles from these two on, or back from them, are alike.
        const auto same = [&](int triangleA, int triangleB, bool backward = false) {
            return alike.From(a, a.firstIndex + 3 * triangleA, b, b.firstIndex + 3 * triangleB, backward);
        };
        const auto triangle = [&](EFrame frame, int index) {
            const DrawList& list = frame == EFrame::Before ? before : now;
            const DrawList::Batch& batch = frame == EFrame::Before ? a : b;
            TakeTriangle(list, frame, batch, batch.firstIndex + 3 * index, take);
        };
        if (countA == countB && SameKind(a, b)) {
            for (int i = 0; i < countB;) {
                if (const int count = same(i, i)) {
                    i += count;
                    continue;
                }
                triangle(EFrame::Before, i);
                triangle(EFrame::Now, i);
                ++i;
            }
            continue;
        }
        if (!SameKind(a, b)) {
            ForEachTriangle(before, EFrame::Before, a, take);
            ForEachTriangle(now, EFrame::Now, b, take);
            continue;
        }
        const auto [head, tail] = AlikeEnds(countA, countB, same);
        for (int i = head; i < countA - tail; ++i) triangle(EFrame::Before, i);
        for (int i = head; i < countB - tail; ++i) triangle(EFrame::Now, i);
    }
    return true;
}

PixelRect ToPixels(const Rect& area, const Rect& view, const PixelRect& viewport) {
    const float scaleX = viewport.width / view.Width(), scaleY = viewport.height / view.Height();
    const int left = int(std::floor((area.min.x - view.min.x) * scaleX)) + viewport.x - Margin;
    const int bottom = int(std::floor((area.min.y - view.min.y) * scaleY)) + viewport.y - Margin;
    const int right = int(std::ceil((area.max.x - view.min.x) * scaleX)) + viewport.x + Margin;
    const int top = int(std::ceil((area.max.y - view.min.y) * scaleY)) + viewport.y + Margin;
    return {left, bottom, right - left, top - bottom};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where a triangle shows the texture inside `uvs`, in the world; nothing if it shows none of it.
std::optional<Rect> ShownBy(const DrawList& list, size_t firstIndex, const Rect& uvs) {
    Bounds triangle;
    triangle.Take(list, firstIndex, 3);
    const auto& corner = [&](int k) -> const DrawList::PackedVertex& {
        return list.Vertices()[list.Indices()[firstIndex + k]];
    };
    const Vec2 across = corner(1).uv - corner(0).uv, up = corner(2).uv - corner(0).uv;
    const float determinant = Cross(across, up);
    // A triangle that stretches one texel over its face may show it anywhere on it.
    if (std::abs(determinant) < 1e-12f) return triangle.Area();
    Rect shown{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vec2 uv : {uvs.min, uvs.max, Vec2{uvs.min.x, uvs.max.y}, Vec2{uvs.max.x, uvs.min.y}}) {
        const Vec2 offset = uv - corner(0).uv;
        const float a = Cross(offset, up) / determinant, b = Cross(across, offset) / determinant;
        const Vec2 point = corner(0).position + (corner(1).position - corner(0).position) * a +
                           (corner(2).position - corner(0).position) * b;
        shown.min = {std::min(shown.min.x, point.x), std::min(shown.min.y, point.y)};
        shown.max = {std::max(shown.max.x, point.x), std::max(shown.max.y, point.y)};
    }
    const Rect inside = shown.Intersection(*triangle.Area());
    if (inside.max.x < inside.min.x || inside.max.y < inside.min.y) return std::nullopt;
    return inside;
}

PixelRect Inside(const PixelRect& area, const PixelRect& whole) {
    const int left = std::max(area.x, whole.x), bottom = std::max(area.y, whole.y);
    const int right = std::min(area.x + area.width, whole.x + whole.width);
    const int top = std::min(area.y + area.height, whole.y + whole.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

PixelRect Around(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

int64_t PixelsOf(const PixelRect& rect) {
    return int64_t(rect.width) * rect.height;
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The standard shader's modes, as a corner's style names them.
constexpr float PictureMode = 0, ShapeMode = 2;

/// Whether a corner paints an opaque colour: the standard shader's picture mode, or a shape's fill, fully opaque, with
/// no round clip.
bool OpaqueCorner(const DrawList::PackedVertex& corner, const DrawList::Batch& batch) {
    if (corner.color[3] != 255 || corner.extent.w != 1) return false;
    if ((batch.features & DrawList::Clips) && corner.extent.z != 0) return false;
    // A shape's fill ignores the texture; what of it is opaque is found from its corners.
    if (corner.style.x == ShapeMode) return (batch.features & DrawList::Shapes) != 0;
    if (corner.style.x != PictureMode) return false;
    const int slot = int(corner.style.y);
    if (float(slot) != corner.style.y || slot >= batch.textureCount) return false;
    if (slot < 0) return true;
    const Texture* texture = batch.textures[slot].Get();
    return texture && texture->IsOpaque();
}

/// Where a shape's quad surely shows its fill's colour alone, in the world: inside its borders, its soft edge and the
/// square around each round corner, mapped from its own coordinates along the quad's sides.
std::optional<Rect> ShapeFill(const DrawList::PackedVertex* const (&corners)[6], const Rect& box) {
    const DrawList::PackedVertex& shape = *corners[0];
    std::optional<float> uvAt[2][2];
    for (const auto* corner : corners) {
        if (corner->style.x != ShapeMode || std::memcmp(&corner->style, &shape.style, sizeof(Vec4)) ||
            std::memcmp(&corner->extent, &shape.extent, sizeof(Vec4)) ||
            std::memcmp(&corner->radii, &shape.radii, sizeof(Vec4)))
            return std::nullopt;
        // Each side of the quad must keep one coordinate of the shape's own, or the shape is turned in it.
        const bool atRight = corner->position.x == box.max.x, atTop = corner->position.y == box.max.y;
        for (auto [slot, value] : {std::pair{&uvAt[0][atRight], corner->uv.x}, {&uvAt[1][atTop], corner->uv.y}}) {
            if (*slot && **slot != value) return std::nullopt;
            *slot = value;
        }
    }
    const float radius = std::max({shape.radii.x, shape.radii.y, shape.radii.z, shape.radii.w});
    const float inset = radius + shape.style.z + 2 * shape.style.w;
    const Vec2 half{shape.extent.x - inset, shape.extent.y - inset};
    if (half.x <= 0 || half.y <= 0) return std::nullopt;
    Rect fill{};
    for (int axis = 0; axis < 2; ++axis) {
        const float from = *uvAt[axis][0], to = *uvAt[axis][1];
        if (from == to) return std::nullopt;
        const float low = axis ? box.min.y : box.min.x, high = axis ? box.max.y : box.max.x;
        const float extent = axis ? half.y : half.x;
        const auto at = [&](float uv) { return low + (uv - from) / (to - from) * (high - low); };
        const float a = at(-extent), b = at(extent);
        (axis ? fill.min.y : fill.min.x) = std::max(std::min(a, b), low);
        (axis ? fill.max.y : fill.max.x) = std::min(std::max(a, b), high);
    }
    if (fill.min.x >= fill.max.x || fill.min.y >= fill.max.y) return std::nullopt;
    return fill;
}

/// Whether six corners, two triangles, make up the upright rectangle around them.
bool MakeUpright(const DrawList::PackedVertex* const (&corners)[6], const Rect& box) {
    // Each triangle takes three corners of the rectangle; together they leave out two opposite ones.
    const auto missing = [&](int first) {
        int seen = 0;
        for (int k = first; k < first + 3; ++k) {
            const Vec2 point = corners[k]->position;
            if ((point.x != box.min.x && point.x != box.max.x) || (point.y != box.min.y && point.y != box.max.y))
                return -1;
            const int corner = (point.x == box.max.x ? 1 : 0) + (point.y == box.max.y ? 2 : 0);
            if (seen & (1 << corner)) return -1;
            seen |= 1 << corner;
        }
        return seen == 0b0111 ? 3 : seen == 0b1011 ? 2 : seen == 0b1101 ? 1 : seen == 0b1110 ? 0 : -1;
    };
    const int first = missing(0), second = missing(3);
    return first >= 0 && second >= 0 && first == 3 - second && box.min.x < box.max.x && box.min.y < box.max.y;
}

/// The world rectangle that a pair of triangles covers, inside its clip, if they make up an upright rectangle of
/// opaque corners.
std::optional<Rect> OpaqueQuad(const DrawList& list, const DrawList::Batch& batch, int firstIndex) {
    const DrawList::PackedVertex* corners[6];
    for (int k = 0; k < 6; ++k) {
        corners[k] = &list.Vertices()[list.Indices()[firstIndex + k]];
        if (!OpaqueCorner(*corners[k], batch)) return std::nullopt;
        if ((batch.features & DrawList::Clips) && std::memcmp(&corners[k]->clip, &corners[0]->clip, sizeof(Vec4)))
            return std::nullopt;
    }
    Rect box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const auto* corner : corners) {
        box.min = {std::min(box.min.x, corner->position.x), std::min(box.min.y, corner->position.y)};
        box.max = {std::max(box.max.x, corner->position.x), std::max(box.max.y, corner->position.y)};
    }
    if (!MakeUpright(corners, box)) return std::nullopt;
    if (corners[0]->style.x == ShapeMode) {
        const std::optional<Rect> fill = ShapeFill(corners, box);
        if (!fill) return std::nullopt;
        box = *fill;
    }
    if (batch.features & DrawList::Clips) {
        const Vec4 clip = corners[0]->clip;
        box = box.Intersection({{clip.x, clip.y}, {clip.z, clip.w}});
        if (box.min.x >= box.max.x || box.min.y >= box.max.y) return std::nullopt;
    }
    return box;
}

/// The pixels of the surface whose centres surely lie inside the world rectangle that a quad paints opaquely.
std::optional<PixelRect> SurelyCovered(const Painted& painted, const std::optional<Rect>& box) {
    if (!box) return std::nullopt;
    // Only the pixels whose centres lie well inside, as edges may round either way.
    // A side that reaches the edge of the view covers the surface up to its edge, as nothing lies beyond. A ground
    // laid to fill the view may stop a rounding error short of it, far less than the half pixel to the centres of the
    // pixels along the edge, which it still covers.
    const PixelRect outer = ToPixels(*box, painted.list.View(), painted.viewport);
    const int inset = 2 * (Margin + 1);
    const Rect& view = painted.list.View();
    const PixelRect& edges = painted.viewport;
    constexpr float EdgeSlack = 1 / 8.f;
    const float slackX = EdgeSlack * view.Width() / edges.width, slackY = EdgeSlack * view.Height() / edges.height;
    const int left = box->min.x <= view.min.x + slackX ? edges.x : outer.x + inset;
    const int bottom = box->min.y <= view.min.y + slackY ? edges.y : outer.y + inset;
    const int right = box->max.x >= view.max.x - slackX ? edges.x + edges.width : outer.x + outer.width - inset;
    const int top = box->max.y >= view.max.y - slackY ? edges.y + edges.height : outer.y + outer.height - inset;
    if (right - left <= 0 || top - bottom <= 0) return std::nullopt;
    return PixelRect{left, bottom, right - left, top - bottom};
}

/// The pixels that a pair of triangles surely covers, if they make up an upright rectangle of opaque corners.
std::optional<PixelRect> HiddenBy(const Painted& painted, const DrawList::Batch& batch, int firstIndex) {
    return SurelyCovered(painted, OpaqueQuad(painted.list, batch, firstIndex));
}

/// The world rectangles where an upright quad lays a picture that is opaque in places, as a figure, unturned and of
/// full alpha, shows only the picture's opaque parts: each texel read there, smoothed or not, has full alpha, so that
/// nothing painted before shows through. Empty for any other quad.
List<Rect> OpaquePartsShown(const DrawList& list, const DrawList::Batch& batch, int firstIndex) {
    const DrawList::PackedVertex* corners[6];
    for (int k = 0; k < 6; ++k) {
        corners[k] = &list.Vertices()[list.Indices()[firstIndex + k]];
        const DrawList::PackedVertex& corner = *corners[k];
        if (corner.style.x != PictureMode || corner.color[3] != 255 || corner.extent.w != 1 ||
            corner.style.y != corners[0]->style.y)
            return {};
        if ((batch.features & DrawList::Clips) &&
            (corner.extent.z != 0 || std::memcmp(&corner.clip, &corners[0]->clip, sizeof(Vec4))))
            return {};
    }
    const int slot = int(corners[0]->style.y);
    if (float(slot) != corners[0]->style.y || slot < 0 || slot >= batch.textureCount || !batch.textures[slot])
        return {};
    Texture& texture = *batch.textures[slot];
    if (texture.IsOpaque() || texture.Repeats()) return {};
    const List<PixelRect>& parts = texture.OpaqueParts();
    if (parts.empty()) return {};
    Rect box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const auto* corner : corners) {
        box.min = {std::min(box.min.x, corner->position.x), std::min(box.min.y, corner->position.y)};
        box.max = {std::max(box.max.x, corner->position.x), std::max(box.max.y, corner->position.y)};
    }
    if (!MakeUpright(corners, box)) return {};
    // Each side of the quad keeps one texture coordinate, or the picture is turned in it.
    std::optional<float> uAt[2], vAt[2];
    for (const auto* corner : corners) {
        for (auto [at, value] : {std::pair{&uAt[corner->position.x == box.max.x], corner->uv.x},
                                 {&vAt[corner->position.y == box.max.y], corner->uv.y}}) {
            if (*at && **at != value) return {};
            *at = value;
        }
    }
    if (*uAt[0] == *uAt[1] || *vAt[0] == *vAt[1]) return {};
    // A texel's neighbours are read up to a texel away; the parts stay that far inside.
    constexpr double Reach = 1;
    const double width = texture.Width(), height = texture.Height();
    const auto worldX = [&](double texel) {
        return box.min.x + (texel / width - *uAt[0]) / (*uAt[1] - *uAt[0]) * (box.max.x - box.min.x);
    };
    const auto worldY = [&](double texel) {
        return box.min.y + (texel / height - *vAt[0]) / (*vAt[1] - *vAt[0]) * (box.max.y - box.min.y);
    };
    List<Rect> shown;
    for (const PixelRect& part : parts) {
        const double x0 = worldX(part.x + Reach), x1 = worldX(part.x + part.width - Reach);
        const double y0 = worldY(part.y + Reach), y1 = worldY(part.y + part.height - Reach);
        Rect rect{{float(std::min(x0, x1)), float(std::min(y0, y1))},
                  {float(std::max(x0, x1)), float(std::max(y0, y1))}};
        rect = rect.Intersection(box);
        if (batch.features & DrawList::Clips) {
            const Vec4 clip = corners[0]->clip;
            rect = rect.Intersection({{clip.x, clip.y}, {clip.z, clip.w}});
        }
        if (rect.min.x < rect.max.x && rect.min.y < rect.max.y) shown.push_back(rect);
    }
    return shown;
}

/// Calls `take` with each opaque quad of the lists that hides what lies below it: the list, the index of its batch,
/// its first index, the pixels it surely covers, and whether those are all that it covers rather than an opaque part
/// of its picture. A quad may hide several parts.
template <class Take>
void ForEachHider(const List<Painted>& lists, Take take) {
    for (size_t index = 0; index < lists.size(); ++index) {
        const Painted& painted = lists[index];
        const List<DrawList::Batch>& batches = painted.list.Batches();
        for (int at = 0; at < batches.Count(); ++at) {
            const DrawList::Batch& batch = batches[at];
            if (batch.material || batch.mask != DrawList::EMask::None) continue;
            for (int corner = 0; corner + 5 < batch.indexCount; corner += 6) {
                const int first = batch.firstIndex + corner;
                if (const auto hidden = HiddenBy(painted, batch, first)) {
                    take(index, at, first, *hidden, true);
                    continue;
                }
                for (const Rect& part : OpaquePartsShown(painted.list, batch, first))
                    if (const auto hidden = SurelyCovered(painted, part)) take(index, at, first, *hidden, false);
            }
        }
    }
}

/// What of a rectangle lies beside a cover that spans all of it one way, as two rectangles on either side of it; the
/// rectangle itself and an empty one when the cover spans it neither way.
std::pair<PixelRect, PixelRect> Beside(const PixelRect& rect, const PixelRect& cover) {
    const int right = rect.x + rect.width, top = rect.y + rect.height;
    const int coverRight = cover.x + cover.width, coverTop = cover.y + cover.height;
    const auto size = [](int from, int to) { return std::max(to - from, 0); };
    if (cover.y <= rect.y && coverTop >= top && cover.x < right && coverRight > rect.x)
        return {PixelRect{rect.x, rect.y, size(rect.x, cover.x), rect.height},
                PixelRect{coverRight, rect.y, size(coverRight, right), rect.height}};
    if (cover.x <= rect.x && coverRight >= right && cover.y < top && coverTop > rect.y)
        return {PixelRect{rect.x, rect.y, rect.width, size(rect.y, cover.y)},
                PixelRect{rect.x, coverTop, rect.width, size(coverTop, top)}};
    return {rect, PixelRect{}};
}

/// An opaque quad painted alike in both frames, with where it comes in each list. A picture laid past the edges of
/// its clip covers all that the clip lets through on those sides: there it hides, beyond `hidden`, whatever the same
/// clip bounds (`reach`).
struct LastingHider {
    size_t list;
    int firstBefore, firstNow;
    PixelRect hidden;
    std::optional<Vec4> clip;
    PixelRect reach;
};

/// Where a clipped picture quad hides what the same clip bounds: `hidden` stretched out past each side on which the
/// quad reaches its clip's edge, unless that edge runs so near the centres of a column or row of pixels that one of
/// two triangles may take them and the other not.
std::optional<PixelRect> ReachInsideClip(const Painted& painted, const DrawList::Batch& batch, int firstIndex,
                                         const PixelRect& hidden) {
    if (!(batch.features & DrawList::Clips)) return std::nullopt;
    const DrawList& list = painted.list;
    const DrawList::PackedVertex& first = list.Vertices()[list.Indices()[firstIndex]];
    if (first.style.x != PictureMode) return std::nullopt;
    Rect box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (int k = 0; k < 6; ++k) {
        const Vec2 point = list.Vertices()[list.Indices()[firstIndex + k]].position;
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
    }
    const Vec4 clip = first.clip;
    const Rect& view = list.View();
    const PixelRect& viewport = painted.viewport;
    const float scaleX = viewport.width / view.Width(), scaleY = viewport.height / view.Height();
    // Far from every pixel's centre: a quarter of a pixel, much more than the renderer's rounding of positions.
    const auto clear = [](float pixels) { return std::abs(pixels - std::floor(pixels) - 0.5f) > 0.25f; };
    constexpr int Far = 1 << 24;
    int left = hidden.x, bottom = hidden.y, right = hidden.x + hidden.width, top = hidden.y + hidden.height;
    if (box.min.x <= clip.x && clear((clip.x - view.min.x) * scaleX)) left = -Far;
    if (box.min.y <= clip.y && clear((clip.y - view.min.y) * scaleY)) bottom = -Far;
    if (box.max.x >= clip.z && clear((clip.z - view.min.x) * scaleX)) right = Far;
    if (box.max.y >= clip.w && clear((clip.w - view.min.y) * scaleY)) top = Far;
    if (left == hidden.x && bottom == hidden.y && right == hidden.x + hidden.width && top == hidden.y + hidden.height)
        return std::nullopt;
    return PixelRect{left, bottom, right - left, top - bottom};
}

/// Whether a triangle of a list shows only inside `clip`, as its batch clips and all its corners carry that clip.
bool ClippedTo(const DrawList& list, int firstIndex, const Vec4& clip) {
    const List<DrawList::Batch>& batches = list.Batches();
    const auto after =
        std::upper_bound(batches.begin(), batches.end(), firstIndex,
                         [](int index, const DrawList::Batch& batch) { return index < batch.firstIndex; });
    if (after == batches.begin()) return false;
    const DrawList::Batch& batch = *(after - 1);
    if (!(batch.features & DrawList::Clips) || firstIndex + 3 > batch.firstIndex + batch.indexCount) return false;
    for (int k = 0; k < 3; ++k)
        if (std::memcmp(&list.Vertices()[list.Indices()[firstIndex + k]].clip, &clip, sizeof(Vec4))) return false;
    return true;
}

/// Two frames show the same pixels where a quad that both paint alike hides a change that comes before it in both:
/// only what lies on the quad shows there, and what of that changed counts on its own.
List<LastingHider> LastingHiders(const List<Painted>& before, const Hiders& hidersBefore, const List<Painted>& now,
                                 const Hiders& hidersNow) {
    List<LastingHider> lasting;
    if (hidersBefore.All().empty()) return lasting;
    using Key = std::tuple<size_t, int, int, int, int>;
    const auto keyOf = [](const Hiders::Hider& hider) {
        return Key{hider.list, hider.hidden.x, hider.hidden.y, hider.hidden.width, hider.hidden.height};
    };
    // The earlier hiders by where they hide, the last of those alike first: the one that a new hider is paired with.
    // Sorted in a list that lasts from call to call, as each frame asks once a list or more.
    thread_local std::vector<std::pair<Key, const Hiders::Hider*>> earlier;
    earlier.clear();
    for (const Hiders::Hider& hider : hidersBefore.All()) earlier.emplace_back(keyOf(hider), &hider);
    std::reverse(earlier.begin(), earlier.end());
    std::stable_sort(earlier.begin(), earlier.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const Hiders::Hider& hider : hidersNow.All()) {
        const Key key = keyOf(hider);
        const auto found = std::lower_bound(earlier.begin(), earlier.end(), key,
                                            [](const auto& entry, const Key& key) { return entry.first < key; });
        if (found == earlier.end() || found->first != key) continue;
        const Hiders::Hider& was = *found->second;
        const DrawList &a = before[hider.list].list, &b = now[hider.list].list;
        const DrawList::Batch &batchA = a.Batches()[was.batch], &batchB = b.Batches()[hider.batch];
        bool alike = true;
        for (int k = 0; k < 6 && alike; ++k)
            alike =
                SameCorner(a, batchA, a.Indices()[was.firstIndex + k], b, batchB, b.Indices()[hider.firstIndex + k]);
        if (!alike) continue;
        LastingHider kept{hider.list, was.firstIndex, hider.firstIndex, hider.hidden, std::nullopt, hider.hidden};
        // An opaque part of a picture hides nothing past it within the clip.
        if (const auto reach =
                hider.whole ? ReachInsideClip(now[hider.list], batchB, hider.firstIndex, hider.hidden) : std::nullopt) {
            kept.clip = b.Vertices()[b.Indices()[hider.firstIndex]].clip;
            kept.reach = *reach;
        }
        lasting.push_back(kept);
    }
    return lasting;
}

/// The side of the cells, in pixels of the surface, in which the places where changed pictures may paint colour are
/// gathered before they join into rectangles: as fine as the squares in which a draw of such a picture is cut, so that
/// what is painted again around a streak lies as close to it as what shades it.
constexpr int ColourCell = 4;

/// Where a triangle of the batch that shows a picture may paint any of its colour, in pixels of the surface, into
/// `pixels`; false when that is not known. Elsewhere it reads clear texels alone, all zero once premultiplied, which
/// the standard shader leaves clear whatever the tint, clip or blending: so there it changes no pixel, whether it came,
/// went or moved, as rain streaks falling over a whole tile do.
bool ColouredPixels(const Painted& painted, const DrawList::Batch& batch, int firstIndex, const PixelRect& bounds,
                    List<PixelRect>& pixels) {
    pixels.clear();
    const DrawList& list = painted.list;
    if (batch.material || batch.mask != DrawList::EMask::None || batch.clearsMask) return false;
    const DrawList::PackedVertex* corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = &list.Vertices()[list.Indices()[firstIndex + k]];
    const float slot = corners[0]->style.y;
    for (const DrawList::PackedVertex* corner : corners)
        if (EVertexMode(corner->style.x) != EVertexMode::Picture || corner->style.y != slot) return false;
    const int index = int(slot);
    if (float(index) != slot || index < 0 || index >= batch.textureCount || !batch.textures[index]) return false;
    Texture& texture = *batch.textures[index];
    if (texture.Repeats() || !texture.ColouredParts()) return false;
    const Rect& view = list.View();
    const PixelRect& viewport = painted.viewport;
    const double scaleX = viewport.width / double(view.Width()), scaleY = viewport.height / double(view.Height());
    const double width = texture.Width(), height = texture.Height();
    double tx[3], ty[3], px[3], py[3];
    for (int k = 0; k < 3; ++k) {
        tx[k] = corners[k]->uv.x * width;
        ty[k] = corners[k]->uv.y * height;
        px[k] = viewport.x + (corners[k]->position.x - view.min.x) * scaleX;
        py[k] = viewport.y + (corners[k]->position.y - view.min.y) * scaleY;
    }
    const std::optional<TexelPlace> place = TexelPlace::Of(tx, ty, px, py, width, height);
    if (!place) return false;
    const List<PixelRect>* coloured = texture.ColouredParts(place->Magnified());
    // Only the parts whose rows may reach those the triangle reads are looked at: a small sprite of a large page of
    // many parts would otherwise have every part of the page tried, for each triangle that moved, each frame.
    constexpr double Reach = TexelPlace::Reach;
    const Texture::PartRows rows = texture.ColouredPartRows(place->Magnified());
    auto part = coloured->begin();
    if (rows.inOrder) {
        const double first = std::min(place->read.y0 - Reach, height) - 2 * Reach - rows.tallest - 1;
        part = std::partition_point(coloured->begin(), coloured->end(),
                                    [&](const PixelRect& each) { return each.y < first; });
    }
    for (; part != coloured->end(); ++part) {
        // The rest begin above all that is read.
        if (rows.inOrder && part->y > 0 && part->y - Reach > place->read.y1 + Reach) break;
        const std::optional<TexelPlace::Box> texels = place->Reached(*part);
        if (!texels) continue;
        const TexelPlace::Box on = place->OnSurface(*texels);
        const int left = int(std::floor(on.x0)) - Margin, bottom = int(std::floor(on.y0)) - Margin;
        const PixelRect box = Inside(
            {left, bottom, int(std::ceil(on.x1)) + Margin - left, int(std::ceil(on.y1)) + Margin - bottom}, bounds);
        if (box.width > 0 && box.height > 0) pixels.push_back(box);
    }
    return true;
}

/// The batch of the list that holds the index.
const DrawList::Batch* BatchHolding(const DrawList& list, int index) {
    for (const DrawList::Batch& batch : list.Batches())
        if (index >= batch.firstIndex && index < batch.firstIndex + batch.indexCount) return &batch;
    return nullptr;
}

/// Cells of the surface, each `ColourCell` pixels a side, that take in the places where changed pictures paint.
/// The grid of a screen is some 130 KB, and each frame finds its changes in it once a list or more: so it lasts from
/// one to the next on its thread, cleared again only in the rows marked, and only those rows are joined.
class ColourCells {
public:
    explicit ColourCells(const PixelRect& whole)
        : m_whole(whole),
          m_columns((whole.width + ColourCell - 1) / ColourCell),
          m_rows((whole.height + ColourCell - 1) / ColourCell),
          m_top(m_rows) {
        thread_local Lasting lasting;
        m_cells = lasting.busy ? &m_own : &lasting.cells;
        m_busy = lasting.busy ? nullptr : &lasting.busy;
        if (m_busy) *m_busy = true;
    }
    ~ColourCells() {
        for (int y = m_top; y < m_bottom; ++y) std::fill_n(&(*m_cells)[std::size_t(y) * m_columns], m_columns, 0);
        if (m_busy) *m_busy = false;
    }
    ColourCells(const ColourCells&) = delete;
    ColourCells& operator=(const ColourCells&) = delete;

    void Mark(const PixelRect& box) {
        const std::size_t size = std::size_t(m_columns) * m_rows;
        if (m_cells->size() < size) m_cells->resize(size, 0);
        const int x0 = std::max((box.x - m_whole.x) / ColourCell, 0);
        const int y0 = std::max((box.y - m_whole.y) / ColourCell, 0);
        const int x1 = std::min((box.x + box.width - m_whole.x + ColourCell - 1) / ColourCell, m_columns);
        const int y1 = std::min((box.y + box.height - m_whole.y + ColourCell - 1) / ColourCell, m_rows);
        if (x1 <= x0 || y1 <= y0) return;
        m_top = std::min(m_top, y0);
        m_bottom = std::max(m_bottom, y1);
        for (int y = y0; y < y1; ++y) std::fill_n(&(*m_cells)[std::size_t(y) * m_columns + x0], x1 - x0, 1);
    }

    void AddTo(Region& region) const {
        if (m_top >= m_bottom) return;
        // The rows above and below are clear, and give no runs of their own.
        List<PixelRect> runs;
        for (const PixelRect& run :
             JoinedRuns(m_cells->data() + std::size_t(m_top) * m_columns, m_columns, m_bottom - m_top))
            runs.push_back(Inside({m_whole.x + run.x * ColourCell, m_whole.y + (m_top + run.y) * ColourCell,
                                   run.width * ColourCell, run.height * ColourCell},
                                  m_whole));
        region.AddApart(runs);
    }

private:
    /// All clear whenever no `ColourCells` uses it.
    struct Lasting {
        std::vector<uint8_t> cells;
        bool busy = false;
    };

    PixelRect m_whole;
    int m_columns, m_rows;
    /// The rows that hold any marked cell.
    int m_top, m_bottom = 0;
    std::vector<uint8_t>* m_cells;
    bool* m_busy;
    /// For one made while another uses the lasting grid.
    std::vector<uint8_t> m_own;
};

/// What of a rectangle lies around a cover inside it: the columns on its left and right, and between them the rows
/// below and above it; empty rectangles where the cover reaches the rectangle's side.
std::array<PixelRect, 4> PiecesAround(const PixelRect& rect, const PixelRect& cover) {
    const int right = rect.x + rect.width, top = rect.y + rect.height;
    const int left = std::clamp(cover.x, rect.x, right), coverRight = std::clamp(cover.x + cover.width, left, right);
    const int bottom = std::clamp(cover.y, rect.y, top), coverTop = std::clamp(cover.y + cover.height, bottom, top);
    return {PixelRect{rect.x, rect.y, left - rect.x, rect.height},
            PixelRect{coverRight, rect.y, right - coverRight, rect.height},
            PixelRect{left, rect.y, coverRight - left, bottom - rect.y},
            PixelRect{left, coverTop, coverRight - left, top - coverTop}};
}

/// The changed area less what lasting covers hide where nothing painted over them changed: there each frame shows the
/// cover alike. The changes below such a cover are left out as they are found, but the box that joins those around it,
/// as a banner sliding under a dialog's panel, had taken it in again. A rectangle is cut around a cover only where the
/// cover hides a good share of it, since each piece costs a pass over the lists, and the pieces are kept apart, so that
/// they do not join into the box around the cover again.
Region LeftAroundStill(const Region& changed, const List<LastingHider>& hiders, const List<bool>& changedOver) {
    constexpr int64_t LeastWorthCutting = 64 * 64;
    const auto worth = [&](const PixelRect& rect, const PixelRect& cover) {
        const int64_t hidden = PixelsOf(Inside(cover, rect));
        return hidden > 0 && hidden >= std::max(LeastWorthCutting, PixelsOf(rect) / 4);
    };
    bool cuts = false;
    for (int h = 0; h < hiders.Count() && !cuts; ++h)
        if (!changedOver[h])
            for (const PixelRect& rect : changed.Rects()) cuts = cuts || worth(rect, hiders[h].hidden);
    if (!cuts) return changed;
    Region left;
    List<PixelRect> pieces;
    for (const PixelRect& rect : changed.Rects()) {
        pieces.clear();
        pieces.push_back(rect);
        for (int h = 0; h < hiders.Count(); ++h) {
            if (changedOver[h]) continue;
            const PixelRect& cover = hiders[h].hidden;
            for (int k = pieces.Count() - 1; k >= 0; --k) {
                const PixelRect piece = pieces[k];
                if (Contains(cover, piece)) {
                    pieces.erase(pieces.begin() + k);
                } else if (worth(piece, cover)) {
                    pieces.erase(pieces.begin() + k);
                    for (const PixelRect& around : PiecesAround(piece, cover))
                        if (around.width > 0 && around.height > 0) pieces.push_back(around);
                }
            }
        }
        left.AddApart(pieces);
    }
    return left;
}

/// Marks what of the box no hider that `over` takes hides, as up to two rectangles beside each.
template <class Over>
void MarkBeside(ColourCells& cells, const PixelRect& box, const List<LastingHider>& hiders, Over over) {
    PixelRect shown = box;
    for (const LastingHider& hider : hiders) {
        if (!over(hider)) continue;
        if (Contains(hider.hidden, shown)) return;
        const auto [first, second] = Beside(shown, hider.hidden);
        if (first.width == shown.width && first.height == shown.height) continue;
        if (second.width > 0 && second.height > 0) cells.Mark(second);
        shown = first;
        if (shown.width <= 0 || shown.height <= 0) return;
    }
    cells.Mark(shown);
}

} // namespace

bool PaintsOpaque(const List<Painted>& lists, size_t from, bool opaqueBefore, const PixelRect& whole) {
    bool covered = opaqueBefore;
    for (size_t index = from; index < lists.size(); ++index) {
        const Painted& painted = lists[index];
        const DrawList& list = painted.list;
        const Rect view = list.View();
        for (const DrawList::Batch& batch : list.Batches()) {
            // Replacing may leave any alpha, and writing the mask none; every other blend keeps an opaque pixel so.
            if (batch.material) {
                if (batch.material->Blend() == EBlend::Replace && (batch.material->ColorMask() & Material::Alpha) &&
                    batch.mask != DrawList::EMask::Write)
                    covered = false;
                continue;
            }
            if (covered || batch.mask != DrawList::EMask::None || painted.viewport != whole) continue;
            for (int corner = 0; corner + 5 < batch.indexCount && !covered; corner += 6) {
                const std::optional<Rect> box = OpaqueQuad(list, batch, batch.firstIndex + corner);
                covered = box && box->min.x <= view.min.x && box->min.y <= view.min.y && box->max.x >= view.max.x &&
                          box->max.y >= view.max.y;
            }
        }
    }
    return covered;
}

Hiders::Hiders(const List<Painted>& lists) {
    ForEachHider(lists, [&](size_t list, int batch, int firstIndex, const PixelRect& hidden, bool whole) {
        m_hiders.push_back({list, batch, firstIndex, hidden, whole});
    });
}

std::pair<size_t, int> Hiders::FirstShown(const PixelRect& part, std::pair<size_t, int> below) const {
    for (int i = m_hiders.Count() - 1; i >= 0; --i)
        if (std::pair(m_hiders[i].list, m_hiders[i].firstIndex) < below && Contains(m_hiders[i].hidden, part))
            return {m_hiders[i].list, m_hiders[i].firstIndex};
    return {0, 0};
}

List<PixelRect> Hiders::Split(const PixelRect& part, int depth) const {
    // Each cut costs a pass over the lists; one is worth it where it hides a good share of a large part.
    constexpr int64_t LeastWorthCutting = 64 * 64;
    List<PixelRect> pieces;
    const auto cut = [&](const auto& self, const PixelRect& piece, int depth) -> void {
        if (piece.width <= 0 || piece.height <= 0) return;
        // The last that hides a quarter of it hides the most that comes before.
        PixelRect best{};
        for (int i = m_hiders.Count() - 1; i >= 0 && best.width == 0; --i) {
            const PixelRect inside = Inside(m_hiders[i].hidden, piece);
            if (PixelsOf(inside) >= std::max(LeastWorthCutting, PixelsOf(piece) / 4)) best = inside;
        }
        if (depth == 0 || best.width == 0 || PixelsOf(best) == PixelsOf(piece)) {
            pieces.push_back(piece);
            return;
        }
        pieces.push_back(best);
        const int right = piece.x + piece.width, top = piece.y + piece.height;
        const int bestRight = best.x + best.width, bestTop = best.y + best.height;
        self(self, {piece.x, piece.y, best.x - piece.x, piece.height}, depth - 1);
        self(self, {bestRight, piece.y, right - bestRight, piece.height}, depth - 1);
        self(self, {best.x, piece.y, best.width, best.y - piece.y}, depth - 1);
        self(self, {best.x, bestTop, best.width, top - bestTop}, depth - 1);
    };
    cut(cut, part, depth);
    return pieces;
}

List<PixelRect> CutAtClips(const List<Painted>& lists, const PixelRect& part, Place from, int depth) {
    // Each cut costs a pass over the lists; one is worth it where it leaves out a good share of a large part.
    constexpr int64_t LeastWorthCutting = 64 * 64;
    // How much of what the lists paint in the part each clip leaves out.
    List<std::pair<PixelRect, int64_t>> clips;
    for (size_t index = from.first; index < lists.size(); ++index) {
        const Painted& painted = lists[index];
        const DrawList& list = painted.list;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (!(batch.features & DrawList::Clips) || batch.material || batch.mask == DrawList::EMask::Write) continue;
            const int first = index == from.first ? std::max(batch.firstIndex, from.second) : batch.firstIndex;
            for (int corner = first; corner + 2 < batch.firstIndex + batch.indexCount; corner += 3) {
                const DrawList::PackedVertex& a = list.Vertices()[list.Indices()[corner]];
                const DrawList::PackedVertex& b = list.Vertices()[list.Indices()[corner + 1]];
                const DrawList::PackedVertex& c = list.Vertices()[list.Indices()[corner + 2]];
                if (std::memcmp(&a.clip, &b.clip, sizeof(Vec4)) || std::memcmp(&a.clip, &c.clip, sizeof(Vec4)))
                    continue;
                const Rect box{{std::min({a.position.x, b.position.x, c.position.x}),
                                std::min({a.position.y, b.position.y, c.position.y})},
                               {std::max({a.position.x, b.position.x, c.position.x}),
                                std::max({a.position.y, b.position.y, c.position.y})}};
                const PixelRect touched = Inside(ToPixels(box, list.View(), painted.viewport), part);
                if (PixelsOf(touched) == 0) continue;
                // A clip may reach far beyond the view, which bounds what shows of it.
                const Rect clip = Rect{{a.clip.x, a.clip.y}, {a.clip.z, a.clip.w}}.Intersection(list.View());
                if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) continue;
                const PixelRect kept = Inside(ToPixels(clip, list.View(), painted.viewport), part);
                const int64_t left = PixelsOf(touched) - PixelsOf(Inside(kept, touched));
                if (left == 0 || PixelsOf(kept) == 0) continue;
                const int found = clips.FindIndex([&](const auto& known) { return known.first == kept; });
                if (found < 0)
                    clips.push_back({kept, left});
                else
                    clips[found].second += left;
            }
        }
    }
    const auto best =
        std::max_element(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (depth == 0 || best == clips.end() || best->second < LeastWorthCutting) return {part};
    const PixelRect inside = best->first;
    const int right = part.x + part.width, top = part.y + part.height;
    const int insideRight = inside.x + inside.width, insideTop = inside.y + inside.height;
    List<PixelRect> pieces;
    for (const PixelRect& piece : {PixelRect{part.x, part.y, inside.x - part.x, part.height},
                                   PixelRect{insideRight, part.y, right - insideRight, part.height},
                                   PixelRect{inside.x, part.y, inside.width, inside.y - part.y},
                                   PixelRect{inside.x, insideTop, inside.width, top - insideTop}, inside})
        if (piece.width > 0 && piece.height > 0) pieces.Append(CutAtClips(lists, piece, from, depth - 1));
    return pieces;
}

namespace {

/// Joins rectangles into a region's one by one, as `Region::Add` and `AddApart` do. Past `Region::MostRects` each one
/// added has the two that waste the fewest pixels together joined, the first such pair on a tie; it keeps for each
/// rectangle the one after it that it wastes the fewest with, so that a run of additions, as a rain's cells, finds
/// that pair without trying every pair again each time, and finds the same pair.
class Joiner {
public:
    explicit Joiner(List<PixelRect>& rects) : m_rects(rects) {}

    void Join(PixelRect rect, bool touching) {
        if (rect.width <= 0 || rect.height <= 0) return;
        // The loops read the lists unchecked: a rain's cells join a few hundred rectangles a frame into 64.
        for (int i = 0; i < m_rects.Count();) {
            const PixelRect* rects = m_rects.data();
            const int count = m_rects.Count();
            if (touching)
                while (i < count && !Touch(rects[i], rect)) ++i;
            else
                while (i < count && !Overlap(rects[i], rect)) ++i;
            if (i == count) break;
            rect = Around(rect, rects[i]);
            Remove(i);
            i = 0;
        }
        Append(rect);
        if (m_rects.Count() <= Region::MostRects) return;
        if (m_best.empty())
            for (int i = 0; i < m_rects.Count(); ++i) m_best.push_back(BestAfter(i));
        const Best* best = m_best.data();
        int first = 0;
        for (int i = 1; i < m_best.Count(); ++i)
            if (best[i].waste < best[first].waste) first = i;
        const int second = best[first].with;
        const PixelRect joined = Around(m_rects[first], m_rects[second]);
        Remove(second);
        Remove(first);
        Join(joined, touching);
    }

private:
    struct Best {
        int64_t waste = INT64_MAX;
        int with = -1;
    };

    static int64_t Waste(const PixelRect& a, const PixelRect& b) {
        const int64_t width = std::max(a.x + a.width, b.x + b.width) - std::min(a.x, b.x);
        const int64_t height = std::max(a.y + a.height, b.y + b.height) - std::min(a.y, b.y);
        return width * height - PixelsOf(a) - PixelsOf(b);
    }

    Best BestAfter(int i) const {
        Best best;
        const PixelRect* rects = m_rects.data();
        const PixelRect rect = rects[i];
        for (int j = i + 1, count = m_rects.Count(); j < count; ++j)
            if (const int64_t waste = Waste(rect, rects[j]); waste < best.waste) best = {waste, j};
        return best;
    }

    void Append(const PixelRect& rect) {
        m_rects.push_back(rect);
        if (m_best.empty()) return;
        const int added = m_rects.Count() - 1;
        const PixelRect* rects = m_rects.data();
        Best* best = m_best.data();
        for (int i = 0; i < added; ++i)
            if (const int64_t waste = Waste(rects[i], rect); waste < best[i].waste) best[i] = {waste, added};
        m_best.push_back({});
    }

    /// Only those before it may have had it as their best.
    void Remove(int index) {
        m_rects.RemoveAt(index);
        if (m_best.empty()) return;
        m_best.RemoveAt(index);
        Best* best = m_best.data();
        for (int i = 0, count = m_best.Count(); i < count; ++i) {
            if (best[i].with == index)
                best[i] = BestAfter(i);
            else if (best[i].with > index)
                --best[i].with;
        }
    }

    List<PixelRect>& m_rects;
    /// Empty until there are too many rectangles.
    List<Best> m_best;
};

} // namespace

void Region::Add(PixelRect rect) {
    Joiner(m_rects).Join(rect, true);
}

void Region::AddApart(PixelRect rect) {
    Joiner(m_rects).Join(rect, false);
}

void Region::AddApart(const List<PixelRect>& rects) {
    Joiner joiner(m_rects);
    for (const PixelRect& rect : rects) joiner.Join(rect, false);
}

void Region::AddApart(const Region& other) {
    AddApart(other.m_rects);
}

void Region::Add(const Region& other) {
    Joiner joiner(m_rects);
    for (const PixelRect& rect : other.m_rects) joiner.Join(rect, true);
}

int64_t Region::PixelCount() const {
    int64_t count = 0;
    for (const PixelRect& rect : m_rects) count += PixelsOf(rect);
    return count;
}

/// Where the triangle lands on the surface with each texel of the texture on a pixel of its own, as a stage's film is
/// shown, the texels' pixels inside the triangle's: filtering there reads no neighbour, so nothing around them needs
/// painting. Nothing if the triangle is drawn otherwise.
std::optional<PixelRect> ShownTexelForPixel(const DrawList& list, size_t firstIndex, Vec2 size, const PixelRect& texels,
                                            const PixelRect& viewport) {
    // Off a whole pixel by less than this, every pixel's centre still samples its texel's centre alone.
    constexpr float Slack = 1e-3f;
    const Rect& view = list.View();
    const Vec2 scale{viewport.width / view.Width(), viewport.height / view.Height()};
    std::optional<Vec2> offset;
    Rect pixels{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (size_t k = firstIndex; k < firstIndex + 3; ++k) {
        const DrawList::PackedVertex& corner = list.Vertices()[list.Indices()[k]];
        const Vec2 at{viewport.x + (corner.position.x - view.min.x) * scale.x,
                      viewport.y + (corner.position.y - view.min.y) * scale.y};
        const Vec2 shift = at - Vec2{corner.uv.x * size.x, corner.uv.y * size.y};
        if (!offset) offset = Vec2{std::round(shift.x), std::round(shift.y)};
        if (std::abs(shift.x - offset->x) > Slack || std::abs(shift.y - offset->y) > Slack) return std::nullopt;
        pixels.min = {std::min(pixels.min.x, at.x), std::min(pixels.min.y, at.y)};
        pixels.max = {std::max(pixels.max.x, at.x), std::max(pixels.max.y, at.y)};
    }
    const PixelRect triangle{int(std::floor(pixels.min.x)), int(std::floor(pixels.min.y)),
                             int(std::ceil(pixels.max.x)) - int(std::floor(pixels.min.x)),
                             int(std::ceil(pixels.max.y)) - int(std::floor(pixels.min.y))};
    return Inside({texels.x + int(offset->x), texels.y + int(offset->y), texels.width, texels.height}, triangle);
}

namespace {

/// So many pieces at most are kept of what a texture shows beside the opaque pictures over it.
constexpr int MostBeside = 8;

/// Calls `take` with the pixels of the surface where each triangle of `now` shows the texels of the texture inside
/// `changed`, and whether it shows them pixel for pixel, but where an opaque quad of `hiders` painted after it hides
/// them, in pieces beside such quads; until `take` answers true.
template <class Take>
bool ForEachShown(const List<Painted>& now, const Texture* texture, Vec2 size, const PixelRect& changed,
                  const PixelRect& whole, const Hiders* hiders, Take take, Place below = {SIZE_MAX, 0}) {
    // What of the pixels lies beside the opaque pictures painted after the triangle, as the rain's streaks beside a
    // gift window's panel: those pictures show the same there whatever the texture holds, so only the rest is taken.
    List<PixelRect> shown;
    const auto beside = [&](size_t list, int firstIndex, const PixelRect& pixels) {
        shown.clear();
        shown.push_back(pixels);
        if (!hiders) return;
        for (const Hiders::Hider& hider : hiders->All()) {
            if (hider.list < list || (hider.list == list && hider.firstIndex <= firstIndex)) continue;
            for (int k = 0; k < shown.Count();) {
                if (Contains(hider.hidden, shown[k])) {
                    shown.erase(shown.begin() + k);
                    continue;
                }
                const auto [first, second] = Beside(shown[k], hider.hidden);
                if (first.width == shown[k].width && first.height == shown[k].height) {
                    ++k;
                    continue;
                }
                // A few pieces at most: past them the rest is taken whole.
                if (shown.Count() >= MostBeside) {
                    ++k;
                    continue;
                }
                shown[k] = first;
                if (second.width > 0 && second.height > 0) shown.push_back(second);
                if (first.width <= 0 || first.height <= 0) shown.erase(shown.begin() + k);
            }
            if (shown.empty()) return;
        }
    };
    // Filtering reads a texel beyond the edge.
    const Rect uvs{{(changed.x - 1) / size.x, (changed.y - 1) / size.y},
                   {(changed.x + changed.width + 1) / size.x, (changed.y + changed.height + 1) / size.y}};
    for (size_t index = 0; index < now.size(); ++index) {
        const Painted& painted = now[index];
        const DrawList& list = painted.list;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                if (batch.textures[slot].Get() != texture) continue;
                for (int corner = 0; corner + 2 < batch.indexCount; corner += 3) {
                    const size_t first = batch.firstIndex + corner;
                    if (Place{index, int(first)} >= below) break;
                    if (list.Vertices()[list.Indices()[first]].style.y != float(slot)) continue;
                    const auto area = ShownBy(list, first, uvs);
                    if (!area) continue;
                    const auto clipped = Clipped(list, batch, first, *area);
                    if (!clipped) continue;
                    PixelRect pixels = Inside(ToPixels(*clipped, list.View(), painted.viewport), whole);
                    const auto exact = ShownTexelForPixel(list, first, size, changed, painted.viewport);
                    if (exact) pixels = Inside(*exact, pixels);
                    if (pixels.width <= 0 || pixels.height <= 0) continue;
                    beside(index, int(first), pixels);
                    for (const PixelRect& rect : shown)
                        if (take(rect, exact.has_value())) return true;
                }
            }
        }
    }
    return false;
}

} // namespace

Region WhereShown(const List<Painted>& now, const Texture* texture, Vec2 size, const Region& texels,
                  const PixelRect& whole, const Hiders* hiders) {
    Region shown;
    for (const PixelRect& changed : texels.Rects())
        ForEachShown(now, texture, size, changed, whole, hiders, [&](const PixelRect& pixels, bool exact) {
            // Shown pixel for pixel, texels apart stay apart, as the cells where a film changed.
            if (exact)
                shown.AddApart(pixels);
            else
                shown.Add(pixels);
            return false;
        });
    return shown;
}

Region WhereShownBelow(const List<Painted>& now, const Texture* texture, Vec2 size, const Region& texels,
                       const PixelRect& whole, Place below) {
    Region shown;
    for (const PixelRect& changed : texels.Rects())
        ForEachShown(
            now, texture, size, changed, whole, nullptr,
            [&](const PixelRect& pixels, bool) {
                shown.AddApart(pixels);
                return false;
            },
            below);
    return shown;
}

bool ShownAnywhere(const List<Painted>& now, const Texture* texture, Vec2 size, const PixelRect& texels,
                   const PixelRect& whole, const Hiders& hiders) {
    return ForEachShown(now, texture, size, texels, whole, &hiders, [](const PixelRect&, bool) { return true; });
}

Region Between(const List<Painted>& before, const List<Painted>& now, const PixelRect& whole) {
    return Between(before, Hiders(before), now, Hiders(now), whole);
}

Region Between(const List<Painted>& before, const Hiders& hidersBefore, const List<Painted>& now,
               const Hiders& hidersNow, const PixelRect& whole) {
    if (before.size() != now.size()) return Region(whole);
    for (size_t i = 0; i < now.size(); ++i)
        if (!SamePlace(before[i], now[i])) return Region(whole);
    const List<LastingHider> hiders = LastingHiders(before, hidersBefore, now, hidersNow);
    // Whether anything painted after each hider changed where it hides.
    List<bool> changedOver(hiders.Count(), false);
    Region changed;
    ColourCells colourCells(whole);
    // Where each changed picture's triangle may paint colour, lent from one to the next.
    thread_local List<PixelRect> coloured;
    for (size_t i = 0; i < now.size(); ++i) {
        const Painted& painted = now[i];
        const bool found =
            ForEachChangedTriangle(before[i].list, painted.list, [&](const Rect& area, EFrame frame, int firstIndex) {
                const PixelRect pixels = Inside(ToPixels(area, painted.list.View(), painted.viewport), whole);
                const DrawList& list = frame == EFrame::Before ? before[i].list : painted.list;
                const auto over = [&](const LastingHider& hider) {
                    const int hiderFirst = frame == EFrame::Before ? hider.firstBefore : hider.firstNow;
                    return hider.list > i || (hider.list == i && hiderFirst > firstIndex);
                };
                const bool hidden = hiders.Any([&](const LastingHider& hider) {
                    if (!over(hider)) return false;
                    if (Contains(hider.hidden, pixels)) return true;
                    return hider.clip && hider.list == i && Contains(hider.reach, pixels) &&
                           ClippedTo(list, firstIndex, *hider.clip);
                });
                if (hidden) return;
                for (int h = 0; h < hiders.Count(); ++h)
                    if (!changedOver[h] && !over(hiders[h]) && Overlap(hiders[h].hidden, pixels)) changedOver[h] = true;
                if (const DrawList::Batch* batch = BatchHolding(list, firstIndex)) {
                    const Painted& in = frame == EFrame::Before ? before[i] : painted;
                    if (ColouredPixels(in, *batch, firstIndex, pixels, coloured)) {
                        // A streak that passes under a figure's body changes nothing there.
                        for (const PixelRect& box : coloured) MarkBeside(colourCells, box, hiders, over);
                        return;
                    }
                }
                // What lies across a cover, as a page turning under a popup with margins, shows only beside it.
                PixelRect shown = pixels;
                for (const LastingHider& hider : hiders) {
                    if (!over(hider)) continue;
                    const auto [first, second] = Beside(shown, hider.hidden);
                    if (first.width == shown.width && first.height == shown.height) continue;
                    changed.Add(second);
                    shown = first;
                    if (shown.width <= 0 || shown.height <= 0) return;
                }
                changed.Add(shown);
            });
        if (!found) return Region(whole);
    }
    colourCells.AddTo(changed);
    return LeftAroundStill(changed, hiders, changedOver);
}

namespace {

/// Walks the places where `now` may paint otherwise than `before`, in painting order, as `SameUntil` finds them, and
/// gives the first for which `take` is true, or the end of `now`. `take` gets the place, the list, and the batches and
/// first indices of the two triangles that differ there (an index of -1 where one of them has none), or no batches
/// where all from there on may differ.
template <class Take>
Place FirstDifference(const List<Painted>& before, const List<Painted>& now, Take take) {
    if (before.size() != now.size()) return {0, 0};
    const auto all = [&](const Place& place) { return take(place, 0, nullptr, -1, nullptr, -1); };
    for (size_t i = 0; i < now.size(); ++i) {
        if (!SamePlace(before[i], now[i]) && all({i, 0})) return {i, 0};
        const DrawList &a = before[i].list, &b = now[i].list;
        const Alike alike(a, b);
        const size_t batches = std::min(a.Batches().size(), b.Batches().size());
        for (size_t k = 0; k < batches; ++k) {
            const DrawList::Batch &x = a.Batches()[k], &y = b.Batches()[k];
            const bool masks = y.mask != DrawList::EMask::None || y.clearsMask;
            if ((masks || !SameKind(x, y) || !SameMasking(x, y) || x.firstIndex != y.firstIndex) &&
                all({i, y.firstIndex}))
                return {i, y.firstIndex};
            const int shorter = std::min(x.indexCount, y.indexCount);
            for (int at = 0; at < shorter;) {
                const int count = alike.From(x, x.firstIndex + at, y, y.firstIndex + at);
                const Place place{i, y.firstIndex + at};
                if (count == 0 && take(place, i, &x, x.firstIndex + at, &y, y.firstIndex + at)) return place;
                at += 3 * std::max(count, 1);
            }
            for (int at = shorter; at < std::max(x.indexCount, y.indexCount); at += 3) {
                const Place place{i, y.firstIndex + std::min(at, y.indexCount)};
                if (take(place, i, &x, at < x.indexCount ? x.firstIndex + at : -1, &y,
                         at < y.indexCount ? y.firstIndex + at : -1))
                    return place;
            }
        }
        if (a.Batches().size() != b.Batches().size() && all({i, int(b.Indices().size())}))
            return {i, int(b.Indices().size())};
    }
    return {now.size(), 0};
}

/// The pixels that the triangle from `firstIndex` may paint; nothing where there is no triangle or its clip shows none.
std::optional<PixelRect> PixelsOfTriangle(const Painted& painted, const DrawList::Batch* batch, int firstIndex) {
    if (!batch || firstIndex < 0) return std::nullopt;
    Bounds triangle;
    triangle.Take(painted.list, firstIndex, 3);
    const std::optional<Rect> area = triangle.Area();
    if (!area) return std::nullopt;
    const std::optional<Rect> clipped = Clipped(painted.list, *batch, firstIndex, *area);
    if (!clipped) return std::nullopt;
    return ToPixels(*clipped, painted.list.View(), painted.viewport);
}

bool Meet(const std::optional<PixelRect>& pixels, const PixelRect& rect) {
    return pixels && PixelsOf(Inside(*pixels, rect)) > 0;
}

} // namespace

Place SameUntil(const List<Painted>& before, const List<Painted>& now, const List<PixelRect>* within) {
    return FirstDifference(
        before, now, [&](const Place&, size_t i, const DrawList::Batch* x, int a, const DrawList::Batch* y, int b) {
            if (!within || !x) return true;
            const auto was = PixelsOfTriangle(before[i], x, a), is = PixelsOfTriangle(now[i], y, b);
            return within->Any([&](const PixelRect& rect) { return Meet(was, rect) || Meet(is, rect); });
        });
}

int TrianglesReaching(const List<Painted>& lists, const PixelRect& rect, Place from, Place to, int most) {
    int count = 0;
    for (size_t i = from.first; i < lists.size() && i <= to.first; ++i)
        for (const DrawList::Batch& batch : lists[i].list.Batches())
            for (int at = batch.firstIndex; at + 2 < batch.firstIndex + batch.indexCount; at += 3) {
                const Place place{i, at};
                if (place < from) continue;
                if (place >= to) return count;
                count += Meet(PixelsOfTriangle(lists[i], &batch, at), rect);
                if (count >= most) return count;
            }
    return count;
}

List<Place> SameUntilEach(const List<Painted>& before, const List<Painted>& now, const List<PixelRect>& rects) {
    const Place end{now.size(), 0};
    List<Place> places;
    for (int k = 0; k < rects.Count(); ++k) places.push_back(end);
    int left = rects.Count();
    const Place last = FirstDifference(
        before, now,
        [&](const Place& place, size_t i, const DrawList::Batch* x, int a, const DrawList::Batch* y, int b) {
            const auto was = PixelsOfTriangle(before[i], x, a), is = PixelsOfTriangle(now[i], y, b);
            for (int k = 0; k < rects.Count(); ++k)
                if (places[k] == end && (!x || Meet(was, rects[k]) || Meet(is, rects[k]))) {
                    places[k] = place;
                    --left;
                }
            return left == 0;
        });
    // Where the lists differ in number, all differ from the start.
    for (Place& place : places) place = std::min(place, last);
    return places;
}

} // namespace Engine::ChangedArea
