#include "engine/gfx/device/ScenePainter.h"

#include "engine/gfx/PostEffect.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/device/ChangedArea.h"
#include "engine/gfx/device/Window.h"
#include "engine/scene/Loop.h"

namespace Engine::ScenePainter {
namespace {

using Renderers = List<Ref<Renderer>>;

/// Kept between frames for its memory. A renderer that draws a camera of its own finds it taken, and starts anew.
DrawList s_spareList;
/// The lists of the frame before the last, kept for their memory, so that a frame's lists need not grow again.
List<DrawList> s_spareLists;

/// What each camera clears its picture to before drawing, if it does: a camera's new background is nowhere in its
/// lists, and so repaints the whole.
using Backgrounds = List<std::optional<Color>>;

Backgrounds BackgroundsOf(const List<Ref<Camera>>& cameras) {
    Backgrounds backgrounds;
    for (const Ref<Camera>& camera : cameras)
        backgrounds.push_back(camera->Clears() ? std::optional(camera->BackgroundColor()) : std::nullopt);
    return backgrounds;
}

bool Overlap(const List<PixelRect>& some, const List<PixelRect>& others) {
    return some.Any([&](const PixelRect& a) {
        return others.Any([&](const PixelRect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        });
    });
}

/// A picture of what a surface's lists paint below the first place that changed in the last frames, such as a still
/// stage under falling rain: each part painted again begins with a copy of it, and paints only what lies above.
struct Base {
    Shared<RenderTexture> texture;
    /// Where painting over it starts, while it holds a picture.
    ChangedArea::Place from;
    /// Where the last two frames' lists began to differ: a base is made once that stays.
    std::optional<ChangedArea::Place> lastSame;
    /// What of the surface it holds, in the surface's pixels: all of it, or for small changes the room around them.
    PixelRect area;

    /// The base laid where the surface's lists paint, so that its pixels lie under the surface's own. Its texture
    /// begins where the surface's does and reaches the far corner of its area, so that its lists are painted through
    /// the very viewport of the surface's: laid elsewhere, the pictures below sparkles came out a shade off along a
    /// few pixels, as their colours were interpolated from other positions.
    Surface Under(const Surface& surface) const {
        Surface under(*texture);
        under.viewport = surface.viewport;
        return under;
    }

    /// The size of texture that holds the area, from the surface's corner.
    static std::pair<int, int> TextureSize(const PixelRect& area) {
        return {area.x + area.width, area.y + area.height};
    }

    bool Holds(const PixelRect& part) const { return Inside(part, area); }

    /// Under small changes that stay where they are, as a tab's pulsing dot or fireflies over a still stage, what of
    /// the surface it holds instead: rectangles around them, each copied out of the surface itself in the frame that
    /// painted it below the place, so that its pixels are those of the surface's own painting, into a small picture
    /// of its own or shared with others made in the same frame. Its `texture` stays empty.
    struct Held {
        Shared<RenderTexture> texture;
        PixelRect rect;
        /// Where its pixels lie in the texture.
        int x = 0, y = 0;
        /// Made in this frame: its rectangle is painted in full, and copied in once the lists below the place are.
        bool toFill = false;
    };
    List<Held> held;
    /// Until this frame no held base is made again, as the changes moved beyond the last one.
    int restUntil = 0;
    /// Where the changes within what it holds have begun to differ since which frame, while it holds rectangles.
    std::optional<ChangedArea::Place> heldSame;
    int heldSameSince = 0;

    static bool Inside(const PixelRect& part, const PixelRect& rect) {
        return part.x >= rect.x && part.y >= rect.y && part.x + part.width <= rect.x + rect.width &&
               part.y + part.height <= rect.y + rect.height;
    }
    /// The held rectangle, filled already, that holds all of the part.
    const Held* Holding(const PixelRect& part) const {
        for (const Held& one : held)
            if (!one.toFill && Inside(part, one.rect)) return &one;
        return nullptr;
    }
    bool HoldsAll(const ChangedArea::Region& region) const {
        return !region.Rects().Any(
            [&](const PixelRect& rect) { return !held.Any([&](const Held& one) { return Inside(rect, one.rect); }); });
    }
    bool Overlaps(const ChangedArea::Region& region) const {
        return held.Any([&](const Held& one) { return Overlap({one.rect}, region.Rects()); });
    }
    bool Filling() const {
        return held.Any([](const Held& one) { return one.toFill; });
    }
};

/// Around small changes in a camera's target, as sparkles over a still figure, a base holds only this much room
/// beyond the changes that made it, so that it costs the memory of a small picture and not of the whole target.
constexpr int BaseRoom = 96;

int64_t PixelsIn(const PixelRect& rect) {
    return int64_t(rect.width) * rect.height;
}

/// Whether the lists paint several layers below the place, as the eight pictures of a figure do, and not a ground
/// alone: only then is a kept picture of them worth copying under small changes.
bool DeepBelow(const List<ChangedArea::Painted>& lists, const ChangedArea::Place& place) {
    constexpr size_t ManyTriangles = 8;
    size_t indices = place.second;
    for (size_t i = 0; i < place.first && i < lists.size(); ++i) indices += lists[i].list.Indices().size();
    return indices >= 3 * ManyTriangles;
}

/// Whether the lists below the place read a picture, as a stage's ground scaled to the screen does: each of its pixels
/// costs the renderer ten to twenty times what a copy of a kept picture of it does.
bool ReadsPicturesBelow(const List<ChangedArea::Painted>& lists, const ChangedArea::Place& place) {
    for (size_t i = 0; i <= place.first && i < lists.size(); ++i) {
        const DrawList& list = lists[i].list;
        const size_t end =
            i < place.first ? list.Indices().size() : std::min(size_t(place.second), list.Indices().size());
        for (const DrawList::Batch& batch : list.Batches())
            for (size_t corner = batch.firstIndex;
                 corner + 2 < size_t(batch.firstIndex + batch.indexCount) && corner + 2 < end; corner += 3) {
                const int slot = int(list.Vertices()[list.Indices()[corner]].style.y);
                if (slot >= 0 && slot < batch.textureCount) return true;
            }
    }
    return false;
}

PixelRect RoomAround(const ChangedArea::Region& area, const PixelRect& whole) {
    int left = whole.x + whole.width, bottom = whole.y + whole.height, right = whole.x, top = whole.y;
    for (const PixelRect& rect : area.Rects()) {
        left = std::min(left, rect.x - BaseRoom);
        bottom = std::min(bottom, rect.y - BaseRoom);
        right = std::max(right, rect.x + rect.width + BaseRoom);
        top = std::max(top, rect.y + rect.height + BaseRoom);
    }
    left = std::max(left, whole.x);
    bottom = std::max(bottom, whole.y);
    right = std::min(right, whole.x + whole.width);
    top = std::min(top, whole.y + whole.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

/// The smallest rectangle that holds both.
PixelRect Around(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

/// A base's area grown to hold the changes: with all their room while it stays within `most` pixels, else with what
/// room is left, spread around them; itself where not even the changes fit.
PixelRect Grown(const PixelRect& area, const ChangedArea::Region& changes, const PixelRect& room, int64_t most) {
    const PixelRect roomy = Around(area, room);
    if (PixelsIn(roomy) <= most) return roomy;
    PixelRect tight = area;
    for (const PixelRect& rect : changes.Rects()) tight = Around(tight, rect);
    if (PixelsIn(tight) > most || tight == area) return area;
    // What is left goes to the sides that grew, as far as the room would reach.
    const int64_t spare = most - PixelsIn(tight);
    const int rows = int(std::min<int64_t>(spare / std::max(tight.width, 1), BaseRoom));
    const int below = tight.y < area.y ? std::min(rows, tight.y - roomy.y) : 0;
    const int above = tight.y + tight.height > area.y + area.height
                          ? std::min(rows - below, roomy.y + roomy.height - tight.y - tight.height)
                          : 0;
    tight.y -= below;
    tight.height += below + above;
    const int columns = int(std::min<int64_t>((most - PixelsIn(tight)) / std::max(tight.height, 1), BaseRoom));
    const int left = tight.x < area.x ? std::min(columns, tight.x - roomy.x) : 0;
    const int right = tight.x + tight.width > area.x + area.width
                          ? std::min(columns - left, roomy.x + roomy.width - tight.x - tight.width)
                          : 0;
    tight.x -= left;
    tight.width += left + right;
    return tight;
}

/// What a target of cameras holds: their lists in order, and where it changed in the last frame.
struct TargetPicture {
    Shared<RenderTexture> texture;
    List<Ref<Camera>> cameras;
    Backgrounds backgrounds;
    List<ChangedArea::Painted> painted;
    ChangedArea::Region changed;
    ChangedArea::Hiders hiders;
    Base base;
    /// When it was last painted again anywhere.
    int changedInFrame = 0;
    /// Whether its lists were painted straight onto the screen's picture instead, so that it holds an older picture.
    bool unpainted = false;
    /// Where, since it was last painted straight, it still holds an older picture than the screen shows of it: it is
    /// painted there once the screen paints from it there again, or its pixels are read. Apart, and empty while
    /// `unpainted`.
    List<PixelRect> behind;
    /// Where it changed while the screen showed none of it there, as rain under a gift window's panel: it still holds
    /// an older picture there, painted once the screen shows it again, or no camera films into it.
    ChangedArea::Region stale;
};

/// What the screen's picture holds: it lasts from frame to frame, so that only what changed needs painting again.
struct ScreenPicture {
    std::optional<RenderTexture> texture;
    /// The lists that painted it, in order; empty when it was painted otherwise.
    List<ChangedArea::Painted> painted;
    ChangedArea::Hiders hiders;
    Backgrounds backgrounds;
    List<TargetPicture> targets;
    Base base;
    uint64_t textureRevision = 0;
    ChangedArea::Region lastArea;
    /// Whether it shows the last frame, which effects in a window paint otherwise.
    bool current = false;
    /// When its lists were made, and the scene's change count then: once the scene changed, they may show renderers
    /// that are gone.
    int paintedInFrame = 0;
    uint64_t changeCount = 0;
} s_picture;

/// Where the picture was last copied into the window.
PixelRect s_windowViewport;

RenderTexture& PictureOfSize(int width, int height) {
    auto& texture = s_picture.texture;
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture.emplace(width, height);
        texture->name = "the screen's picture";
        s_picture.painted.clear();
    }
    return *texture;
}

template <class Test>
Renderers InPaintingOrder(Test test) {
    Renderers renderers = Renderer::All().Filter(
        [&](const Ref<Renderer>& renderer) { return renderer && renderer->IsActiveAndEnabled() && test(*renderer); });
    const auto key = [](const Renderer& renderer) {
        const auto& material = renderer.SharedMaterial();
        return std::tuple(renderer.SortingOrder(), material ? material->RenderQueue() : Material::DefaultQueue,
                          -renderer.OwnNode().Position().z);
    };
    renderers.Sort([&](const Ref<Renderer>& a, const Ref<Renderer>& b) { return key(*a) < key(*b); });
    return renderers;
}

void ApplyMasks(const Renderer& renderer, const List<Ref<SpriteMask>>& masks, DrawList& list) {
    if (renderer.MaskInteraction() == EMaskInteraction::None) return;
    list.SetMask(DrawList::EMask::Write);
    for (const auto& mask : masks) {
        if (!mask->Covers(renderer.SortingOrder())) continue;
        list.SetMaskCutoff(mask->AlphaCutoff());
        mask->Draw(list);
    }
    const bool inside = renderer.MaskInteraction() == EMaskInteraction::VisibleInside;
    list.SetMask(inside ? DrawList::EMask::Inside : DrawList::EMask::Outside);
}

void Fill(DrawList& list, const Renderers& renderers) {
    List<Ref<SpriteMask>> masks;
    for (const auto& renderer : renderers)
        if (const auto mask = renderer.As<SpriteMask>()) masks.push_back(mask);
    for (const auto& renderer : renderers) {
        if (!renderer || masks.Contains(renderer)) continue;
        Guarded([&] {
            ApplyMasks(*renderer, masks, list);
            renderer->Draw(list);
        });
        list.ResetState();
    }
}

void Paint(const Renderers& renderers, const Rect& view, const Surface& surface) {
    if (view.IsEmpty()) return;
    DrawList list = std::move(s_spareList);
    list.Reset(view);
    Fill(list, renderers);
    Device::Submit(list, surface);
    list.Reset(view);
    s_spareList = std::move(list);
}

/// Calls `paint` with each run of overlays that share a view.
template <class PaintRun>
void ForEachOverlayRun(PaintRun paint) {
    const Renderers overlays = InPaintingOrder([](const Renderer& renderer) { return renderer.IsOverlay(); });
    for (auto first = overlays.begin(); first != overlays.end();) {
        const Rect view = (*first)->OverlayView();
        const auto end =
            std::find_if(first + 1, overlays.end(), [&](auto& next) { return next->OverlayView() != view; });
        paint(Renderers{first, end}, view);
        first = end;
    }
}

void PaintOverlays(const Surface& screen) {
    ForEachOverlayRun([&](const Renderers& run, const Rect& view) { Paint(run, view, screen); });
}

List<Ref<PostEffect>> RunningEffects(const Camera& camera) {
    return camera.OwnNode().GetAll<PostEffect>().Filter(
        [](auto& effect) { return effect && effect->IsActiveAndEnabled(); });
}

void ApplyEffects(const List<Ref<PostEffect>>& effects, const Surface& surface) {
    if (effects.empty()) return;
    auto picture = RenderTexture::Temporary(surface.viewport.width, surface.viewport.height);
    Device::Copy(surface, Surface(*picture));
    for (const auto& effect : effects) {
        if (!effect || !effect->IsActiveAndEnabled()) continue;
        const auto result = RenderTexture::Temporary(picture->Width(), picture->Height());
        if (Guarded([&] { effect->OnRenderImage(picture, result); })) picture = result;
    }
    Device::Copy(Surface(*picture), surface);
}

/// Effects read and write whole pictures.
bool HasEffects() {
    return Camera::All().Any([](const Ref<Camera>& camera) { return camera && !RunningEffects(*camera).empty(); });
}

ChangedArea::Painted ListOf(const Renderers& renderers, const Rect& view, const PixelRect& viewport) {
    DrawList list;
    if (!s_spareLists.empty()) {
        list = std::move(s_spareLists.back());
        s_spareLists.pop_back();
    }
    list.Reset(view);
    Fill(list, renderers);
    return {std::move(list), viewport};
}

/// Keeps the memory of lists no longer needed, as much as a few frames' lists take, emptied: a spare list holds no
/// picture of the renderers that filled it, which may be gone.
void Spare(List<ChangedArea::Painted>& lists) {
    constexpr int MostSpare = 16;
    for (ChangedArea::Painted& painted : lists) {
        if (s_spareLists.Count() >= MostSpare) break;
        painted.list.Reset({});
        s_spareLists.push_back(std::move(painted.list));
    }
    lists.clear();
}

Renderers SeenBy(const Camera& camera) {
    return InPaintingOrder(
        [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(camera); });
}

/// Begins each list on a surface, as clearing to a camera's background.
using StartList = std::function<void(size_t list, const Surface& surface)>;

/// How many pixels of the area would begin painting below the place, where nothing that `hiders` holds hides them
/// from there on: only those a base would spare painting.
int64_t PixelsBelow(const ChangedArea::Region& area, const ChangedArea::Hiders& hiders,
                    const ChangedArea::Place& place) {
    int64_t below = 0;
    for (const PixelRect& rect : area.Rects())
        for (const PixelRect& piece : hiders.Split(rect))
            if (hiders.FirstShown(piece) < place) below += PixelsIn(piece);
    return below;
}

/// Paints into the base, inside each of the rects, what the lists paint below the place. What of its texture lies
/// beyond its area is never read, and is left as the pool gave it.
void PaintBelow(const Base& base, const Surface& surface, const List<ChangedArea::Painted>& now,
                const StartList& startList, const ChangedArea::Place& from, const List<PixelRect>& rects) {
    const Surface into = base.Under(surface);
    DrawList below = now[from.first].list;
    below.DropFrom(from.second);
    for (const PixelRect& rect : rects) {
        const List<Device::Part> whole{{rect, 0}};
        Device::LimitTo(rect);
        Device::Clear(into, Color::Clear());
        for (size_t i = 0; i < from.first; ++i)
            Device::SubmitWithin(now[i].list, into, whole, [&] { startList(i, into); });
        Device::SubmitWithin(below, into, whole, [&] { startList(from.first, into); });
    }
    Device::LimitTo(std::nullopt);
}

/// The strips of `outer` that lie beyond `inner`, which it holds.
List<PixelRect> Beyond(const PixelRect& outer, const PixelRect& inner) {
    List<PixelRect> strips;
    const auto add = [&](int x, int y, int width, int height) {
        if (width > 0 && height > 0) strips.push_back({x, y, width, height});
    };
    add(outer.x, outer.y, outer.width, inner.y - outer.y);
    add(outer.x, inner.y + inner.height, outer.width, outer.y + outer.height - inner.y - inner.height);
    add(outer.x, inner.y, inner.x - outer.x, inner.height);
    add(inner.x + inner.width, inner.y, outer.x + outer.width - inner.x - inner.width, inner.height);
    return strips;
}

/// Where the lists before a place show what changed in textures and films in this frame.
using ChangedBelow = std::function<ChangedArea::Region(const ChangedArea::Place& below)>;

/// Around each small change a held rectangle takes in so much room, so that a dot that pulses or a figure that sways
/// stays within what was held when it was made.
constexpr int HeldRoom = 8;
/// A held base takes at most this share of its surface, in at most so many pictures.
constexpr int64_t HeldShare = 8;
constexpr int MostHeldPictures = 4;
/// So many frames pass before a held base is made again where the changes moved beyond the last, and a quarter as
/// many before one is looked for again where nothing would be held.
constexpr int HeldRest = 60;

PixelRect Widened(const PixelRect& rect, int by, const PixelRect& within) {
    const int left = std::max(rect.x - by, within.x), bottom = std::max(rect.y - by, within.y);
    const int right = std::min(rect.x + rect.width + by, within.x + within.width);
    const int top = std::min(rect.y + rect.height + by, within.y + within.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

/// The parts of the rectangles that lie beyond `cut`.
List<PixelRect> Without(const List<PixelRect>& rects, const PixelRect& cut) {
    List<PixelRect> left;
    for (const PixelRect& rect : rects) {
        const PixelRect common = Widened(cut, 0, rect);
        if (common.width == 0 || common.height == 0)
            left.push_back(rect);
        else
            left.Append(Beyond(rect, common));
    }
    return left;
}

/// The room to hold around each change, joined where they overlap.
ChangedArea::Region RoomToHold(const List<PixelRect>& changes, const Surface& surface) {
    ChangedArea::Region room;
    for (const PixelRect& rect : changes) room.AddApart(Widened(rect, HeldRoom, surface.viewport));
    return room;
}

/// Holds these rectangles too, in one new picture, where the base stays within its share of the surface and its few
/// pictures: they are laid in rows of it, the tallest first. False where it does not.
bool AddHeld(Base& base, const List<PixelRect>& room, const Surface& surface) {
    constexpr int Rounding = 32;
    int64_t pixels = 0, added = 0;
    for (const PixelRect& rect : room) added += PixelsIn(rect);
    List<const RenderTexture*> pictures;
    for (const Base::Held& one : base.held) {
        pixels += PixelsIn(one.rect);
        if (!pictures.Contains(one.texture.Get())) pictures.push_back(one.texture.Get());
    }
    if (room.empty() || (pixels + added) * HeldShare > PixelsIn(surface.viewport) ||
        pictures.Count() >= MostHeldPictures)
        return false;
    List<PixelRect> rects = room;
    rects.Sort([](const PixelRect& a, const PixelRect& b) { return a.height > b.height; });
    int widest = 0;
    for (const PixelRect& rect : rects) widest = std::max(widest, rect.width);
    const int rowWidth = std::max(widest, int(std::sqrt(double(added))));
    List<Base::Held> laid;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const PixelRect& rect : rects) {
        if (x + rect.width > rowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        laid.push_back({{}, rect, x, y, true});
        x += rect.width;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, rect.height);
    }
    const auto rounded = [](int side) { return (side + Rounding - 1) / Rounding * Rounding; };
    const Shared<RenderTexture> texture = RenderTexture::Temporary(rounded(width), rounded(y + rowHeight));
    texture->name = "a kept picture of still layers";
    for (Base::Held& one : laid) {
        one.texture = texture;
        base.held.push_back(std::move(one));
    }
    return true;
}

/// The rooms around the changes where, below their own first place that differs, the lists paint several layers: a
/// spot moving over the bare ground is painted in full as ever, and leaves the rest held. A copy costs about what a
/// plain layer does. A room that begins with the quad that shows a film painted straight onto the screen (`filmQuad`),
/// as the story pass's box over the reader's stage, has all of the film's lists below it.
struct Deep {
    List<PixelRect> room;
    ChangedArea::Place lowest;
};
Deep DeepRooms(const List<ChangedArea::Painted>& before, const List<ChangedArea::Painted>& now,
               const ChangedArea::Hiders& hiders, const List<PixelRect>& room, const ChangedArea::Place& atLeast,
               const ChangedBelow* changedBelow, const ChangedArea::Place* filmQuad) {
    constexpr int LeastTriangles = 8;
    const List<ChangedArea::Place> places = ChangedArea::SameUntilEach(before, now, room);
    const auto placed = [&](int k) { return places[k] >= atLeast && places[k].first < now.size(); };
    // Nor where new texels show below, as of a film under the changes: what it held would go in the next frame.
    ChangedArea::Region shownBelow;
    if (changedBelow && *changedBelow) {
        ChangedArea::Place highest{0, 0};
        for (int k = 0; k < room.Count(); ++k)
            if (placed(k)) highest = std::max(highest, places[k]);
        shownBelow = (*changedBelow)(highest);
    }
    Deep deep{{}, {now.size(), 0}};
    if (changedBelow && !*changedBelow) return deep;
    for (int k = 0; k < room.Count(); ++k) {
        if (!placed(k) || Overlap({room[k]}, shownBelow.Rects())) continue;
        const ChangedArea::Place first = hiders.FirstShown(room[k]);
        if ((!filmQuad || first != *filmQuad) &&
            ChangedArea::TrianglesReaching(now, room[k], first, places[k], LeastTriangles) < LeastTriangles)
            continue;
        deep.room.push_back(room[k]);
        deep.lowest = std::min(deep.lowest, places[k]);
    }
    return deep;
}

/// Keeps a base of the rectangles around small changes, on the screen or in a film: it lasts while all that the lists
/// paint there below its place stays alike, grows by a picture for changes beyond it above its place, and goes once
/// they reach beyond what it may hold. It is made where the changes have several layers below them, for those, at
/// the lowest place where they begin to differ in this frame and the last, and only where at least a quarter of them
/// would be painted there. It needs the surface's own texture, from which its pixels are copied.
void KeepHeld(Base& base, const List<ChangedArea::Painted>& before, const List<ChangedArea::Painted>& now,
              const ChangedArea::Hiders& hiders, const Surface& surface, const ChangedArea::Region& area,
              const ChangedBelow* changedBelow, const ChangedArea::Place* filmQuad) {
    constexpr int64_t LargeShare = 4;
    base.texture = {};
    if (!surface.texture) return;
    // What changes elsewhere, as a cover's motion under an opaque card, leaves what it holds as it was.
    List<PixelRect> held;
    for (const Base::Held& one : base.held) held.push_back(one.rect);
    const std::optional<ChangedArea::Place> same =
        base.held.empty() ? std::nullopt : std::optional(ChangedArea::SameUntil(before, now, &held));
    if (same != base.heldSame) base.heldSameSince = Time::FrameCount();
    base.heldSame = same;
    // One made below a change that came once, as a list that differed in one frame, rises to where the changes within
    // it begin once that has stayed a while: the layers between, as the story pass's box under its gift, are held too.
    const bool rises = same && base.from < *same && same->first < now.size() &&
                       Time::FrameCount() - base.heldSameSince >= HeldRest / 4;
    if (same && base.from <= *same && !rises) {
        const List<PixelRect> beyond = area.Rects().Filter([&](const PixelRect& rect) {
            return !base.held.Any([&](const Base::Held& one) { return Base::Inside(rect, one.rect); });
        });
        if (beyond.empty()) return;
        const Deep deep =
            DeepRooms(before, now, hiders, RoomToHold(beyond, surface).Rects(), base.from, changedBelow, filmQuad);
        if (deep.room.empty() || AddHeld(base, deep.room, surface)) return;
        // Changes that move on would have a base made again and again, each time painted in full with its room.
        base.restUntil = Time::FrameCount() + HeldRest;
    }
    base.held.clear();
    if (rises) base.lastSame = same;
    if (Time::FrameCount() < base.restUntil) {
        base.lastSame.reset();
        return;
    }
    const Deep deep =
        DeepRooms(before, now, hiders, RoomToHold(area.Rects(), surface).Rects(), {0, 1}, changedBelow, filmQuad);
    // Two things that move in turns, as a tab's dot and the gift beside it, begin to differ at either place: the base
    // lies below both.
    const std::optional<ChangedArea::Place> last = std::exchange(base.lastSame, deep.lowest);
    // Where nothing would be held, as fireflies that a film under them shows, it is not looked for again a while.
    if (deep.room.empty()) base.restUntil = Time::FrameCount() + HeldRest / 4;
    if (!last || deep.room.empty()) return;
    const ChangedArea::Place from = std::min(*last, deep.lowest);
    if (from.first >= now.size()) return;
    int64_t pixels = 0;
    ChangedArea::Region kept;
    for (const PixelRect& rect : deep.room) {
        kept.AddApart(rect);
        pixels += PixelsIn(rect);
    }
    if (PixelsBelow(kept, hiders, from) * LargeShare < pixels) return;
    base.from = from;
    AddHeld(base, deep.room, surface);
}

/// Keeps the base of a surface whose lists changed in `area` from `before` to `now`: it lasts while all below its
/// place stays alike, and is made again once the place where they begin to differ stays for two frames. A `fresh`
/// surface, new or with a change that could not be placed, has none, nor one with textures changed but for a held
/// one that they leave as it was. Where the surface changes only in small parts, it holds only the rectangles around
/// them (`KeepHeld`); but a camera's target whose small changes lie close together has one of the room around them,
/// as another player's figure keeps its still layers under its sparkles. Nor is one made where opaque pictures at or
/// above its place hide most of the area, as a lobby's cover sliding in over its ground: painting the base would
/// shade all that lies below over its whole room, for the thin edges beside them. A film that the screen shows whole
/// and has painted straight onto its picture gives its own memory back meanwhile: where small changes spread over it
/// above a ground that reads a picture, as fireflies over the reader's stage, it keeps a base of all of it instead.
void KeepBase(Base& base, bool fresh, bool texturesChanged, const List<ChangedArea::Painted>& before,
              const List<ChangedArea::Painted>& now, const ChangedArea::Hiders& hiders, const Surface& surface,
              const ChangedArea::Region& area, const StartList& startList, bool cropped,
              const ChangedBelow& changedBelow, bool shownWhole, const ChangedArea::Place* filmQuad) {
    constexpr int64_t LargeShare = 4;
    if (area.IsEmpty() && !fresh && !texturesChanged) return;
    const bool small = area.PixelCount() * LargeShare < PixelsIn(surface.viewport);
    if (fresh || before.empty()) {
        base = {};
        return;
    }
    // Changes spread over much of a target, as fireflies over a stage, would keep a picture nearly its size in the room
    // around them: it holds only the rectangles around each.
    const bool spread = cropped && small && !base.texture &&
                        PixelsIn(RoomAround(area, surface.viewport)) * LargeShare > PixelsIn(surface.viewport);
    // Held rectangles would not hold such changes, as fireflies drift out of them: shown whole, it keeps all instead.
    const bool wholeUnder = spread && shownWhole && base.held.empty();
    if (small && (!cropped || !base.held.empty() || spread) && !wholeUnder) {
        // New texels, as of a film that the screen shows, undo a held base only where they show below its place in
        // what it holds; one is made again from what is painted now.
        if (texturesChanged && !base.held.empty() && (!changedBelow || base.Overlaps(changedBelow(base.from))))
            base.held.clear();
        return KeepHeld(base, before, now, hiders, surface, area, texturesChanged ? &changedBelow : nullptr, filmQuad);
    }
    if (texturesChanged) {
        base = {};
        return;
    }
    base.held.clear();
    const ChangedArea::Place same = ChangedArea::SameUntil(before, now);
    PixelRect room = small && !wholeUnder ? RoomAround(area, surface.viewport) : surface.viewport;
    // A base that grows keeps its place: what lies below it is as it was.
    std::optional<ChangedArea::Place> grows;
    if (base.texture && base.from <= same) {
        // Sparkles that drift or are born beyond the room held would paint every layer below them there again, frame
        // after frame: the base grows to hold them, once, as far as it stays a small picture.
        if (!small || !area.Rects().Any([&](const PixelRect& rect) { return !base.Holds(rect); })) return;
        room = Grown(base.area, area, room, PixelsIn(surface.viewport) / LargeShare);
        if (room == base.area) return;
        // Its texture reaches the far corner already where it grows towards the surface's corner: only the strips
        // added are painted.
        if (Base::TextureSize(room) == std::pair(base.texture->Width(), base.texture->Height())) {
            PaintBelow(base, surface, now, startList, base.from, Beyond(room, base.area));
            base.area = room;
            return;
        }
        grows = base.from;
    }
    base.texture = {};
    if (!grows &&
        (std::exchange(base.lastSame, same) != same || same == ChangedArea::Place{0, 0} || same.first >= now.size()))
        return;
    const ChangedArea::Place from = grows.value_or(same);
    // The base of the last change was given back a frame or two ago: taking it from the pool again spares clearing
    // and uploading a screenful of memory each time the place moves, as when a lobby's cover turns.
    base.area = room;
    // Changes that spread as the room grows would keep a picture nearly the target's size; and over a ground of a few
    // triangles the copy costs what painting them again would.
    if (wholeUnder ? !ReadsPicturesBelow(now, from)
                   : small && (PixelsIn(base.area) * LargeShare > PixelsIn(surface.viewport) || !DeepBelow(now, from)))
        return;
    if (!grows && PixelsBelow(area, hiders, from) * LargeShare < area.PixelCount()) return;
    const auto [width, height] = Base::TextureSize(base.area);
    base.texture = RenderTexture::Temporary(width, height);
    base.texture->name = cropped ? "a film's kept picture" : "the screen's kept picture";
    base.from = from;
    PaintBelow(base, surface, now, startList, from, {base.area});
}

/// Finds where a list differs from the last one painted there: nothing, some parts, or all of the surface when it is
/// `fresh`, new or with other textures changed meanwhile. `hiders` are what hides what in `now`, and `hidersBefore`
/// in `before`. The surface's base is kept or made for it. Where `filmStale`, a film that the lists show holds an older
/// picture than they do, so that no base may be painted from them: it is kept as where textures changed. A film that
/// is `shownWhole`, pixel for pixel over the whole screen, may keep a base of all of it under small changes; on the
/// screen, `filmQuad` is the quad under which such a film is painted straight.
ChangedArea::Region FindChanges(const List<ChangedArea::Painted>& before, const ChangedArea::Hiders& hidersBefore,
                                const List<ChangedArea::Painted>& now, const ChangedArea::Hiders& hiders,
                                const Surface& surface, bool fresh, const ChangedArea::Region& alsoChanged,
                                const StartList& startList, Base& base, bool croppedBase = false,
                                const ChangedBelow& changedBelow = {}, bool filmStale = false,
                                const ChangedArea::Region* between = nullptr, bool shownWhole = false,
                                const ChangedArea::Place* filmQuad = nullptr) {
    ChangedArea::Region area(surface.viewport);
    if (!fresh && !before.empty()) {
        area = between ? *between : ChangedArea::Between(before, hidersBefore, now, hiders, surface.viewport);
        area.AddApart(alsoChanged);
    }
    KeepBase(base, fresh, filmStale || !alsoChanged.IsEmpty(), before, now, hiders, surface, area, startList,
             croppedBase, changedBelow, shownWhole, filmQuad);
    return area;
}

/// The changed rectangles cut along the edges of what hides them. Where the device paints several parts with one draw
/// a batch, they are cut only as finely as leaves them as few rounds of parts as uncut: a round more draws every batch
/// again, which costs more than what the finer cuts leave out. So a page whose opaque panel cut the whole screen into
/// 19 pieces, three more than a round takes, no longer drew each batch twice.
List<PixelRect> PiecesOf(const List<PixelRect>& area, const List<ChangedArea::Painted>& lists,
                         const ChangedArea::Hiders& hiders) {
    const int most = Device::PartsAtOnce();
    const auto rounds = [&](int pieces) { return (pieces + most - 1) / most; };
    List<PixelRect> pieces;
    for (int depth = ChangedArea::Hiders::DeepestCut; depth >= 0; --depth) {
        pieces.clear();
        for (const PixelRect& rect : area) pieces.Append(hiders.Split(rect, depth));
        if (most == 1 || rounds(pieces.Count()) <= rounds(area.Count())) break;
    }
    // Then along the clips that leave out much of what the pieces paint, as long as that adds no round; where a round
    // paints one part alone, no cut is worth another.
    if (most == 1) return pieces;
    const int allowed = rounds(std::max(pieces.Count(), 1)) * most;
    List<PixelRect> cut;
    for (int k = 0; k < pieces.Count(); ++k) {
        List<PixelRect> more = ChangedArea::CutAtClips(lists, pieces[k], hiders.FirstShown(pieces[k]));
        if (cut.Count() + more.Count() + (pieces.Count() - k - 1) > allowed) more = {pieces[k]};
        cut.Append(more);
    }
    return cut;
}

/// Copies into the held rectangles of a base made in this frame what the surface holds there now.
void FillHeld(Base& base, const Surface& surface) {
    Device::LimitTo(std::nullopt);
    for (Base::Held& one : base.held) {
        if (!std::exchange(one.toFill, false)) continue;
        Surface from(*surface.texture), into(*one.texture);
        from.viewport = one.rect;
        into.viewport = {one.x, one.y, one.rect.width, one.rect.height};
        Device::Copy(from, into);
    }
}

/// A quad in the screen's lists that shows a film whose lists are painted straight onto the screen instead: each part
/// that would begin with it has `paint` paint the film's lists there first, and begins after it.
struct PaintedUnder {
    ChangedArea::Place quad;
    std::function<void(const List<PixelRect>& parts)> paint;
};

/// Paints the lists again inside each of the rectangles, which do not overlap, onto `surface` or another of its size,
/// and nowhere else. Inside each part, `startList` comes before each list, and what lies below the surface's base is
/// copied from it. The held rectangles of a base made in this frame must be among them; they are copied into it once
/// what lies below its place is painted.
void PaintWithin(const List<PixelRect>& rects, const List<ChangedArea::Painted>& now, const ChangedArea::Hiders& hiders,
                 const Surface& surface, const StartList& startList, Base& base, const PaintedUnder* under = nullptr) {
    const bool filling = base.Filling();
    // The parts never overlap, so each list may be painted into all of them before the next. Inside each, what an
    // opaque picture hides later is left out.
    const List<PixelRect> pieces = PiecesOf(rects, now, hiders);
    List<ChangedArea::Place> starts;
    for (const PixelRect& rect : pieces) {
        starts.push_back(hiders.FirstShown(rect));
        // What a held rectangle keeps must be painted below the place though something above hides it now: that
        // may move away while the base lasts.
        if (filling && base.from <= starts.back()) starts.back() = hiders.FirstShown(rect, base.from);
    }
    if (base.texture) {
        const Surface kept = base.Under(surface);
        for (int k = 0; k < pieces.Count(); ++k) {
            if (base.from <= starts[k] || !base.Holds(pieces[k])) continue;
            Device::LimitTo(pieces[k]);
            Device::Copy(kept, surface);
            starts[k] = base.from;
        }
        Device::LimitTo(std::nullopt);
    }
    for (int k = 0; k < pieces.Count() && !base.held.empty(); ++k) {
        const Base::Held* one = base.Holding(pieces[k]);
        if (base.from <= starts[k] || !one) continue;
        Surface from(*one->texture), into = surface;
        from.viewport = {one->x, one->y, one->rect.width, one->rect.height};
        into.viewport = one->rect;
        Device::LimitTo(pieces[k]);
        Device::Copy(from, into);
        starts[k] = base.from;
    }
    Device::LimitTo(std::nullopt);
    if (under) {
        // The quad's two triangles.
        constexpr int QuadIndices = 6;
        List<PixelRect> film;
        for (int k = 0; k < pieces.Count(); ++k)
            if (starts[k] == under->quad) {
                film.push_back(pieces[k]);
                starts[k].second += QuadIndices;
            }
        if (!film.empty()) under->paint(film);
    }
    List<Device::Part> parts;
    const auto submit = [&](size_t i, const DrawList& list, const auto& take, const auto& firstIndex) {
        parts.clear();
        for (int k = 0; k < pieces.Count(); ++k)
            if (starts[k].first <= i && take(starts[k])) parts.push_back({pieces[k], firstIndex(starts[k])});
        Device::SubmitWithin(list, surface, parts, [&] { startList(i, surface); });
    };
    const auto own = [&](size_t i) {
        return [i](const ChangedArea::Place& start) { return start.first == i ? start.second : 0; };
    };
    const auto any = [](const ChangedArea::Place&) { return true; };
    for (size_t i = 0; i < now.size() && !pieces.empty(); ++i) {
        if (!filling || i != base.from.first) {
            submit(i, now[i].list, any, own(i));
            continue;
        }
        DrawList below = now[i].list;
        below.DropFrom(base.from.second);
        submit(
            i, below, [&](const ChangedArea::Place& start) { return start < base.from; }, own(i));
        FillHeld(base, surface);
        submit(i, now[i].list, any,
               [&](const ChangedArea::Place& start) { return std::max(base.from.second, own(i)(start)); });
    }
    // A base whose place lies beyond the lists holds nothing.
    base.held.RemoveIf([](const Base::Held& one) { return one.toFill; });
}

/// Paints the lists again in the area found, and in the held rectangles of a base made in this frame, as
/// `PaintWithin` does.
void PaintFound(const ChangedArea::Region& area, const List<ChangedArea::Painted>& now,
                const ChangedArea::Hiders& hiders, const Surface& surface, const StartList& startList, Base& base,
                const PaintedUnder* under = nullptr) {
    ChangedArea::Region painting = area;
    for (const Base::Held& one : base.held)
        if (one.toFill) painting.AddApart(one.rect);
    PaintWithin(painting.Rects(), now, hiders, surface, startList, base, under);
}

/// Paints again where a list differs from the last one painted there, as `FindChanges` finds it, or as `between` has
/// found it already. Where `filmStale`, a film that the lists show holds an older picture in places: `beforePainting`
/// is given all that is painted, first, so that the film may catch up there.
ChangedArea::Region PaintChanges(const List<ChangedArea::Painted>& before, const ChangedArea::Hiders& hidersBefore,
                                 const List<ChangedArea::Painted>& now, const ChangedArea::Hiders& hiders,
                                 const Surface& surface, bool fresh, const ChangedArea::Region& alsoChanged,
                                 const StartList& startList, Base& base, const PaintedUnder* under,
                                 const ChangedBelow& changedBelow, bool filmStale, const ChangedArea::Region& between,
                                 const std::function<void(const List<PixelRect>&)>& beforePainting) {
    const ChangedArea::Region area =
        FindChanges(before, hidersBefore, now, hiders, surface, fresh, alsoChanged, startList, base, false,
                    changedBelow, filmStale, &between, false, under ? &under->quad : nullptr);
    // That is more than `between` and `alsoChanged` hold: rectangles of the two that overlap are joined into the box
    // around them, which reaches beside the smaller one along the other's edge, as a firefly across the edge of a
    // board that moves; and a held rectangle made now is painted in full.
    List<PixelRect> painting = area.Rects();
    for (const Base::Held& one : base.held)
        if (one.toFill) painting.push_back(one.rect);
    if (filmStale && beforePainting) beforePainting(painting);
    PaintFound(area, now, hiders, surface, startList, base, under);
    return area;
}

/// How many triangles of the lists sample the texture.
int TrianglesShowing(const List<ChangedArea::Painted>& lists, const Texture* texture) {
    int count = 0;
    for (const ChangedArea::Painted& painted : lists) {
        const DrawList& list = painted.list;
        for (const DrawList::Batch& batch : list.Batches())
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                if (batch.textures[slot].Get() != texture) continue;
                for (int corner = batch.firstIndex; corner + 2 < batch.firstIndex + batch.indexCount; corner += 3)
                    count += list.Vertices()[list.Indices()[corner]].style.y == float(slot);
            }
    }
    return count;
}

/// A camera's target that the screen shows whole, pixel for pixel, over all that comes before it, and that nothing
/// else shows: a stage filmed into a texture of the screen's size, as the reader's is. Its lists may be painted
/// straight onto the screen's picture, where the screen paints again from the quad that shows it, and the screen's
/// lists go on after that quad: this spares copying what changed from the target, and a second round of the
/// renderer's threads a frame, as the target and the screen cannot share one.
struct ShownWhole {
    const RenderTexture* texture = nullptr;
    ChangedArea::Place quad;
};

std::optional<ShownWhole> TargetShownWhole(const List<ChangedArea::Painted>& painted, const Surface& picture,
                                           const List<TargetPicture>& targets) {
    if (targets.empty() || painted.empty()) return std::nullopt;
    const ChangedArea::Hiders hiders(painted);
    const ChangedArea::Place quad = hiders.FirstShown(picture.viewport);
    const bool hidden = hiders.All().Any([&](const ChangedArea::Hiders::Hider& hider) {
        return hider.list == quad.first && hider.firstIndex == quad.second;
    });
    if (!hidden || painted[quad.first].viewport != picture.viewport) return std::nullopt;
    const RenderTexture* const texture = Device::ShownWholeAsIs(painted[quad.first].list, quad.second, picture);
    if (!texture || TrianglesShowing(painted, texture) != 2) return std::nullopt;
    for (const TargetPicture& target : targets)
        if (TrianglesShowing(target.painted, texture) != 0) return std::nullopt;
    return ShownWhole{texture, quad};
}

/// Begins each of the target's lists as its camera does, by clearing to its background if it clears.
StartList StartOf(const TargetPicture& target) {
    return [&target](size_t list, const Surface& on) {
        const Ref<Camera>& camera = target.cameras[list];
        if (camera->Clears()) Device::Clear(on, camera->BackgroundColor());
    };
}

/// Whether the target's lists leave every pixel of it opaque. Each camera that clears starts the target anew.
bool PaintsOpaque(const TargetPicture& target) {
    size_t from = 0;
    bool opaque = false;
    for (size_t camera = 0; camera < target.cameras.size(); ++camera) {
        if (!target.cameras[camera]->Clears()) continue;
        from = camera;
        opaque = target.cameras[camera]->BackgroundColor().a >= 1;
    }
    return ChangedArea::PaintsOpaque(target.painted, from, opaque, Surface(*target.texture).viewport);
}

/// Paints the whole of a target whose lists were last painted straight onto the screen, or the parts of one that it
/// left stale, so that it holds their picture once no camera films into it, or its lists are let go.
void PaintKept(const TargetPicture& target) {
    if (!target.unpainted && target.stale.IsEmpty() && target.behind.empty()) return;
    const Surface surface(*target.texture);
    Base none;
    const Backgrounds& backgrounds = target.backgrounds;
    ChangedArea::Region kept = target.unpainted ? ChangedArea::Region(surface.viewport) : target.stale;
    for (const PixelRect& rect : target.behind) kept.AddApart(rect);
    PaintFound(
        kept, target.painted, target.hiders, surface,
        [&](size_t list, const Surface& on) {
            if (list < backgrounds.size() && backgrounds[list]) Device::Clear(on, *backgrounds[list]);
        },
        none);
}

/// Paints a target that holds an older picture than the screen shows of it in `behind`, in `painting` and wherever
/// `where` reaches into what is behind, and keeps what stays behind.
void CatchUp(TargetPicture& target, List<PixelRect> behind, ChangedArea::Region painting,
             const List<PixelRect>& where) {
    const Surface surface(*target.texture);
    for (const PixelRect& rect : where)
        for (const PixelRect& old : behind)
            if (const PixelRect common = Widened(rect, 0, old); common.width > 0 && common.height > 0)
                painting.AddApart(common);
    for (const PixelRect& rect : painting.Rects()) behind = Without(behind, rect);
    // Cut into too many pieces, it catches up whole.
    if (behind.Count() > ChangedArea::Region::MostRects) {
        painting = ChangedArea::Region(surface.viewport);
        behind.clear();
    }
    PaintFound(painting, target.painted, target.hiders, surface, StartOf(target), target.base);
    target.behind = std::move(behind);
}

/// A target shown whole is painted straight onto the screen only while the screen's own changes over it, beyond its
/// own, stay within this share of the screen.
constexpr int64_t StillShare = 8;
/// Nor while they reach beyond this share of it.
constexpr int64_t MostCopiedShare = 2;

/// Paints the screen's lasting picture, and each camera's own target, again where they differ from what they show.
/// The targets come first, so the screen shows them as they are now.
void Repaint(const Surface& picture) {
    s_picture.paintedInFrame = Time::FrameCount();
    s_picture.changeCount = Loop::ChangeCount();
    // Several cameras may film into one target, each over the last.
    List<TargetPicture> targets;
    List<Ref<Camera>> screenCameras;
    List<ChangedArea::Painted> painted;
    for (const auto& camera : Camera::All()) {
        if (!camera || camera->ViewRect().IsEmpty()) continue;
        const Shared<RenderTexture> target = camera->Target();
        if (!target) {
            screenCameras.push_back(camera);
            painted.push_back(ListOf(SeenBy(*camera), camera->ViewRect(), picture.viewport));
            continue;
        }
        int index = targets.FindIndex([&](const TargetPicture& known) { return known.texture == target; });
        if (index < 0) {
            targets.push_back({target, {}, {}, {}, {}});
            index = targets.Count() - 1;
        }
        targets[index].cameras.push_back(camera);
        targets[index].painted.push_back(ListOf(SeenBy(*camera), camera->ViewRect(), Surface(*target).viewport));
    }
    ForEachOverlayRun([&](const Renderers& run, const Rect& view) {
        if (!view.IsEmpty()) painted.push_back(ListOf(run, view, picture.viewport));
    });
    // Taken once the lists are made, as making them may write glyphs into a texture. Where a texture changed, what
    // shows it is painted again, but where an opaque quad above hides it; all is when a change could not be placed.
    const std::optional<List<Texture::Change>> changes = Texture::TakeChanges();
    const bool fresh = s_picture.painted.empty() || !changes;
    const auto whereChanged = [&](const List<ChangedArea::Painted>& lists, const ChangedArea::Hiders& hiders,
                                  const PixelRect& whole) {
        ChangedArea::Region area;
        if (changes)
            for (const Texture::Change& change : *changes) {
                const PixelRect texels =
                    change.texels.value_or(PixelRect{0, 0, int(change.size.x), int(change.size.y)});
                area.Add(ChangedArea::WhereShown(lists, change.texture, change.size, ChangedArea::Region(texels), whole,
                                                 &hiders));
            }
        return area;
    };

    // Where the lists below a place show the textures changed, and the parts of the targets painted again.
    const auto changedBelow = [&](const List<ChangedArea::Painted>& lists, const PixelRect& whole,
                                  const List<TargetPicture>* shownTargets) {
        return [&lists, whole, shownTargets, &changes](const ChangedArea::Place& below) {
            ChangedArea::Region area;
            if (changes)
                for (const Texture::Change& change : *changes) {
                    const PixelRect texels =
                        change.texels.value_or(PixelRect{0, 0, int(change.size.x), int(change.size.y)});
                    area.AddApart(ChangedArea::WhereShownBelow(lists, change.texture, change.size,
                                                               ChangedArea::Region(texels), whole, below));
                }
            if (shownTargets)
                for (const TargetPicture& target : *shownTargets)
                    if (!target.changed.IsEmpty())
                        area.AddApart(ChangedArea::WhereShownBelow(lists, target.texture.Get(), target.texture->Size(),
                                                                   target.changed, whole, below));
            return area;
        };
    };

    // Then a picture of each target hides what lies below it, as the screen's parts are painted; so it does already
    // when the screen's lists are looked through for a target that they show whole.
    List<bool> opaque;
    List<bool> wasOpaque;
    for (const TargetPicture& target : targets) {
        opaque.push_back(PaintsOpaque(target));
        wasOpaque.push_back(target.texture->IsOpaque());
        target.texture->MarkOpaque(opaque.back());
    }
    const std::optional<ShownWhole> shownWhole = TargetShownWhole(painted, picture, targets);
    // What hides what on the screen, the targets' pictures counted as they are painted.
    ChangedArea::Hiders hiders(painted);
    for (int i = 0; i < targets.Count(); ++i) targets[i].texture->MarkOpaque(wasOpaque[i]);
    // Where the screen's own lists and textures changed, and how much of that begins with the quad that shows a target
    // whole, as a line box that fades over a still stage: each part of it would paint the target's lists there again.
    Backgrounds backgrounds = BackgroundsOf(screenCameras);
    const bool screenFresh = fresh || backgrounds != s_picture.backgrounds;
    const ChangedArea::Region between =
        screenFresh ? ChangedArea::Region(picture.viewport)
                    : ChangedArea::Between(s_picture.painted, s_picture.hiders, painted, hiders, picture.viewport);
    ChangedArea::Region shown = whereChanged(painted, hiders, picture.viewport);
    ChangedArea::Region screenChanged = between;
    screenChanged.AddApart(shown);
    int64_t overFilm = 0;
    if (shownWhole)
        for (const PixelRect& rect : screenChanged.Rects())
            for (const PixelRect& piece : hiders.Split(rect))
                if (hiders.FirstShown(piece) <= shownWhole->quad) overFilm += PixelsIn(piece);
    // The target painted straight onto the screen's picture in this frame, if one is.
    std::optional<int> filmed;
    for (const TargetPicture& was : s_picture.targets)
        if (!targets.Any([&](const TargetPicture& target) {
                return target.texture == was.texture && target.cameras == was.cameras;
            }))
            PaintKept(was);
    // Whether the screen's lists alone show the target, so that where they show none of it nothing does.
    const auto shownOnScreenAlone = [&](const TargetPicture& target) {
        const RenderTexture* texture = target.texture.Get();
        return TrianglesShowing(painted, texture) != 0 &&
               !targets.Any([&](const TargetPicture& other) { return TrianglesShowing(other.painted, texture) != 0; });
    };
    for (int index = 0; index < targets.Count(); ++index) {
        TargetPicture& target = targets[index];
        const int known = s_picture.targets.FindIndex(
            [&](const TargetPicture& was) { return was.texture == target.texture && was.cameras == target.cameras; });
        const Surface surface(*target.texture);
        target.backgrounds = BackgroundsOf(target.cameras);
        // What else drew into the target may have left anything there.
        const bool drawnElsewhere = changes && changes->Any([&](const Texture::Change& change) {
            return change.texture == target.texture.Get();
        });
        static const TargetPicture unknown;
        const TargetPicture& was = known < 0 ? unknown : s_picture.targets[known];
        target.base = was.base;
        const StartList start = StartOf(target);
        const bool anew = fresh || drawnElsewhere || was.backgrounds != target.backgrounds;
        target.hiders = ChangedArea::Hiders(target.painted);
        target.changed = FindChanges(was.painted, was.hiders, target.painted, target.hiders, surface, anew,
                                     whereChanged(target.painted, target.hiders, surface.viewport), start, target.base,
                                     true, changedBelow(target.painted, surface.viewport, nullptr), false, nullptr,
                                     shownWhole && shownWhole->texture == target.texture.Get());
        // A target that the screen shows whole paints the same straight onto the screen's picture, once it changes. One
        // painted anew, as when it first shows, takes its picture.
        // But not while the screen over it changes over much more than it does: its picture is copied there again and
        // again, and painted where it changed.
        // Over most of the screen, as a window opening, its picture would be painted there before it is copied, which
        // costs more than painting it straight.
        const int64_t screenPixels = PixelsIn(picture.viewport);
        const bool screenOverStill = (overFilm - target.changed.PixelCount()) * StillShare > screenPixels &&
                                     overFilm * MostCopiedShare <= screenPixels;
        target.unpainted = !anew && known >= 0 && shownWhole && shownWhole->texture == target.texture.Get() &&
                           opaque[index] && (was.unpainted || !target.changed.IsEmpty()) && !screenOverStill;
        if (target.unpainted) {
            filmed = index;
            // A held base made now is filled from the target's own painting, there alone: the screen's parts that
            // begin with the target need not hold all of it.
            if (target.base.Filling())
                PaintFound(ChangedArea::Region(), target.painted, target.hiders, surface, start, target.base);
        } else if (was.unpainted || !was.behind.empty()) {
            // One that holds an older picture than the screen shows catches up where it changed and where the screen
            // paints from it in this frame; elsewhere the screen shows it already, and it stays behind.
            ChangedArea::Region painting = target.changed;
            painting.AddApart(was.stale);
            CatchUp(target, was.unpainted ? List<PixelRect>{surface.viewport} : was.behind, painting,
                    screenChanged.Rects());
        } else {
            // What changed where the screen shows none of it waits until it shows.
            if (shownOnScreenAlone(target)) {
                ChangedArea::Region shownNow;
                for (const ChangedArea::Region* from : {&std::as_const(target.changed), &was.stale})
                    for (const PixelRect& rect : from->Rects()) {
                        const bool shows = ChangedArea::ShownAnywhere(
                            painted, target.texture.Get(), target.texture->Size(), rect, picture.viewport, hiders);
                        (shows ? shownNow : target.stale).AddApart(rect);
                    }
                target.changed = std::move(shownNow);
            } else {
                target.changed.AddApart(was.stale);
            }
            PaintFound(target.changed, target.painted, target.hiders, surface, start, target.base);
        }
        target.texture->MarkOpaque(opaque[index]);
        target.changedInFrame =
            known < 0 || !target.changed.IsEmpty() ? Time::FrameCount() : s_picture.targets[known].changedInFrame;
    }

    // Where an opaque quad hides a target's picture, as a story's line box hides the stage behind it, what changed
    // in the target does not show.
    for (const TargetPicture& target : targets)
        if (!target.changed.IsEmpty())
            shown.AddApart(ChangedArea::WhereShown(painted, target.texture.Get(), target.texture->Size(),
                                                   target.changed, picture.viewport, &hiders));
    // Each part begins as the whole does: black, then each camera's background before its renderers.
    const auto clear = [&](size_t camera, const Surface& on) {
        if (camera == 0) Device::Clear(on, Color::Black());
        if (camera < screenCameras.size() && screenCameras[camera]->Clears())
            Device::Clear(on, screenCameras[camera]->BackgroundColor().WithAlpha(1));
    };
    // The target painted straight is painted under the screen's parts that begin with the quad that shows it.
    std::optional<PaintedUnder> under;
    if (filmed) {
        TargetPicture& film = targets[*filmed];
        under = PaintedUnder{shownWhole->quad, [&film, &picture](const List<PixelRect>& parts) {
                                 PaintWithin(parts, film.painted, film.hiders, picture, StartOf(film), film.base);
                             }};
    }
    // A film that holds an older picture in places may not be painted into the screen's base.
    const bool filmStale = filmed || targets.Any([](const TargetPicture& target) { return !target.behind.empty(); });
    s_picture.lastArea =
        PaintChanges(s_picture.painted, s_picture.hiders, painted, hiders, picture, screenFresh, shown, clear,
                     s_picture.base, under ? &*under : nullptr, changedBelow(painted, picture.viewport, &targets),
                     filmStale, between, [&](const List<PixelRect>& parts) {
                         for (TargetPicture& target : targets)
                             if (!target.behind.empty()) CatchUp(target, target.behind, {}, parts);
                     });
    if (painted.empty() && fresh) Device::Clear(picture, Color::Black());
    Spare(s_picture.painted);
    for (TargetPicture& target : s_picture.targets) Spare(target.painted);
    s_picture.painted = std::move(painted);
    s_picture.hiders = std::move(hiders);
    s_picture.backgrounds = std::move(backgrounds);
    s_picture.targets = std::move(targets);
    // A target painted straight holds nothing that is needed until it is painted whole again: its memory goes
    // meanwhile, a screenful.
    if (filmed) s_picture.targets[*filmed].texture->LetGo();
    // What was drawn into the targets and the picture shows as it is.
    Texture::TakeChanges();
    s_picture.textureRevision = Texture::Revision();
    s_picture.current = true;
}

void PaintEverything(const Surface& screen) {
    if (screen.texture)
        Device::Clear(screen, Color::Black());
    else
        Device::ClearWindow();
    for (const auto& camera : Camera::All()) {
        if (!camera) continue;
        // Held here, as an effect may take the target from its camera.
        const Shared<RenderTexture> target = camera->Target();
        PaintCamera(camera, target ? Surface(*target) : screen);
    }
    PaintOverlays(screen);
}

} // namespace

Surface ScreenSurface() {
    if (Window::IsOpen()) return Surface(Window::Viewport());
    return Surface(PictureOfSize(Screen::Width(), Screen::Height()));
}

namespace {
/// While the screen is painted, each target is painted in its turn.
bool s_painting = false;
} // namespace

RenderTexture* LastingPicture() {
    return s_picture.texture && s_picture.current ? &*s_picture.texture : nullptr;
}

bool PaintAll(const Surface& screen) {
    s_painting = true;
    const struct Done {
        ~Done() { s_painting = false; }
    } done;
    const bool lasting = screen.texture && s_picture.texture && screen.texture == &*s_picture.texture;
    if (HasEffects() || (screen.texture && !lasting)) {
        // A window that takes pixels has no drawing of its own: the picture is painted whole and shown.
        const bool taken = !screen.texture && Window::TakesPixels();
        const Surface painted = taken ? Surface(PictureOfSize(screen.viewport.width, screen.viewport.height)) : screen;
        if (!screen.texture && !taken) s_picture.current = false;
        if (lasting || taken) {
            s_picture.painted.clear();
            s_picture.targets.clear();
            s_picture.lastArea = ChangedArea::Region(painted.viewport);
        }
        PaintEverything(painted);
        if (taken) Window::ShowPixels(painted, {painted.viewport}, screen.viewport, true);
        return true;
    }
    if (lasting) {
        Repaint(screen);
        return true;
    }
    // The picture is kept beside the window and copied in, or read back and put on it: whole where the window's pixels
    // are gone once shown, else only where it changed.
    const bool wasCurrent = s_picture.current;
    const Surface picture(PictureOfSize(screen.viewport.width, screen.viewport.height));
    Repaint(picture);
    const bool whole = Window::MustRedrawWhole() || !wasCurrent || s_windowViewport != screen.viewport;
    s_windowViewport = screen.viewport;
    // The window still shows the last picture: a frame that changed nothing there is not copied nor shown.
    if (!whole && s_picture.lastArea.IsEmpty()) return false;
    const auto offset = [&](const PixelRect& part) {
        return PixelRect{part.x + screen.viewport.x, part.y + screen.viewport.y, part.width, part.height};
    };
    if (Window::TakesPixels()) {
        Window::ShowPixels(picture, whole ? List<PixelRect>{picture.viewport} : s_picture.lastArea.Rects(),
                           screen.viewport, whole);
        return true;
    }
    if (!Window::KeepsDrawing() || whole) {
        Device::ClearWindow();
        Device::Copy(picture, screen);
        return true;
    }
    List<PixelRect> shown;
    for (const PixelRect& part : s_picture.lastArea.Rects()) {
        shown.push_back(offset(part));
        Device::LimitTo(shown.back());
        Device::Copy(picture, screen);
    }
    Device::LimitTo(std::nullopt);
    Window::ShowOnly(shown);
    return true;
}

void PaintCamera(const Ref<Camera>& camera, const Surface& surface) {
    if (camera->Clears()) {
        const Color background = camera->BackgroundColor();
        Device::Clear(surface, camera->Target() ? background : background.WithAlpha(1));
    }
    const auto seen = [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(*camera); };
    Paint(InPaintingOrder(seen), camera->ViewRect(), surface);
    ApplyEffects(RunningEffects(*camera), surface);
}

const ChangedArea::Region& LastRepainted() {
    return s_picture.lastArea;
}

void ForgetPicture() {
    s_picture.painted.clear();
}

void OverlookDrawingSince(uint64_t revision) {
    if (s_picture.textureRevision != revision || HasRunningEffects()) return;
    s_picture.textureRevision = Texture::Revision();
    Texture::TakeChanges();
}

namespace {

/// Where painting again begins at the lowest in a surface's lists: above its base where that holds all of it, as the
/// still street under falling rain, so that what only the base's picture shows need not stay on the device. Should
/// the base be made again, what it shows is decoded again, to the same pixels.
ChangedArea::Place PaintedFrom(const Base& base, const PixelRect& whole) {
    return base.texture && base.Holds(whole) ? base.from : ChangedArea::Place{0, 0};
}

PixelRect ScreenViewport() {
    return s_picture.texture ? Surface(*s_picture.texture).viewport : PixelRect{};
}

} // namespace

void PaintKeptPicture(const RenderTexture& texture) {
    if (s_painting) return;
    for (TargetPicture& target : s_picture.targets) {
        if (target.texture.Get() != &texture) continue;
        PaintKept(target);
        target.stale = {};
        target.behind.clear();
        // Its picture is now that of its lists, which the next frame's changes are found from.
        target.unpainted = false;
    }
}

void ReleaseUnshownTextures() {
    // A picture seen in a frame that the screen shows still may be needed in the next part painted again. What only a
    // target that stopped changing drew is not: the target keeps its pixels, and is painted again only once its lists
    // change, which uploads what they draw then.
    constexpr int UnseenFrames = 120;
    // Lists made long ago, with the scene changed since, as without a window when no frame was asked for, may show
    // renderers that are gone: they are dropped, with the pictures they hold, and the next frame is painted whole.
    if (Time::FrameCount() - s_picture.paintedInFrame > UnseenFrames && Loop::ChangeCount() != s_picture.changeCount) {
        Spare(s_picture.painted);
        for (TargetPicture& target : s_picture.targets) {
            PaintKept(target);
            Spare(target.painted);
        }
        s_picture.targets.clear();
        s_picture.hiders = {};
        s_picture.base = {};
    }
    std::unordered_set<const Texture*> shown;
    const auto add = [&](const List<ChangedArea::Painted>& lists, const ChangedArea::Place& from) {
        for (size_t i = from.first; i < lists.size(); ++i) {
            const DrawList& list = lists[i].list;
            for (const DrawList::Batch& batch : list.Batches()) {
                const int end = batch.firstIndex + batch.indexCount;
                if (i > from.first || batch.firstIndex >= from.second) {
                    for (int slot = 0; slot < batch.textureCount; ++slot) shown.insert(batch.textures[slot].Get());
                    continue;
                }
                // A batch that begins below the base counts only the pictures of its triangles above it.
                for (int corner = from.second; corner + 2 < end; corner += 3)
                    if (const int slot = int(list.Vertices()[list.Indices()[corner]].style.y);
                        slot >= 0 && slot < batch.textureCount)
                        shown.insert(batch.textures[slot].Get());
            }
        }
    };
    add(s_picture.painted, PaintedFrom(s_picture.base, ScreenViewport()));
    for (const TargetPicture& target : s_picture.targets)
        if (Time::FrameCount() - target.changedInFrame <= UnseenFrames)
            add(target.painted, PaintedFrom(target.base, Surface(*target.texture).viewport));
    Texture::ReleaseUnshown(shown, UnseenFrames);
}

bool HasRunningEffects() {
    return Camera::All().Any([](const Ref<Camera>& camera) { return !RunningEffects(*camera).empty(); });
}

} // namespace Engine::ScenePainter
