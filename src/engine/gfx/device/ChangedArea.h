#pragma once

#include <optional>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/device/Device.h"

/// What part of a picture two frames' draw lists paint differently, so that a still screen with one small thing
/// moving repaints only that.
namespace Engine::ChangedArea {

/// A list as it was painted: where its view landed on the surface.
struct Painted {
    DrawList list;
    PixelRect viewport;
};

/// Rectangles of pixels that hold all that changed. Each costs a pass over the lists, so touching ones are joined,
/// and past a few dozen the two that waste the fewest pixels together. On the software renderer the pixels cost far
/// more than the passes: a shimmer of particles painted in 64 tight rectangles costs two thirds of what 16 looser
/// ones did, and one box around them all five times as much.
class Region {
public:
    static constexpr int MostRects = 64;

    Region() = default;
    explicit Region(const PixelRect& whole) { Add(whole); }

    void Add(PixelRect rect);
    void Add(const Region& other);
    /// Joins the rectangle only to those it overlaps: cells of a grid laid side by side stay apart, where joined they
    /// would grow into the box around them all.
    void AddApart(PixelRect rect);
    /// As each of them in turn.
    void AddApart(const List<PixelRect>& rects);
    void AddApart(const Region& other);
    bool IsEmpty() const { return m_rects.empty(); }
    const List<PixelRect>& Rects() const { return m_rects; }
    int64_t PixelCount() const;

private:
    List<PixelRect> m_rects;
};

/// Whether the lists from `from` on, painted in order over all of `whole`, leave every pixel of it opaque: what was
/// there before them is so if `opaqueBefore`.
bool PaintsOpaque(const List<Painted>& lists, size_t from, bool opaqueBefore, const PixelRect& whole);

/// Where the lists paint a part of the surface opaquely, so that nothing painted before shows there: a quad of the
/// standard shader, of an opaque colour or picture, wholly inside its clip, or the opaque parts of a picture that is
/// clear elsewhere, laid upright, as a figure's body.
class Hiders {
public:
    Hiders() = default;
    explicit Hiders(const List<Painted>& lists);
    /// The last list, and the index in it, from which painting inside the part shows the same as painting all; the
    /// first list and index when nothing hides the part. With `below`, only what hides it before that place counts.
    std::pair<size_t, int> FirstShown(const PixelRect& part, std::pair<size_t, int> below = {SIZE_MAX, 0}) const;
    /// So many times at most a piece is cut again, each cut making up to five pieces of one.
    static constexpr int DeepestCut = 3;
    /// Cuts the part along the edges of what hides much of it, so that more of it begins later, and each piece so
    /// made again down to `depth`; the pieces do not overlap and make up the part.
    List<PixelRect> Split(const PixelRect& part, int depth = DeepestCut) const;

    struct Hider {
        size_t list;
        int batch, firstIndex;
        PixelRect hidden;
        /// Whether the quad is opaque all over; else `hidden` is an opaque part of its picture.
        bool whole = true;
    };
    /// In the order that they are painted.
    const List<Hider>& All() const { return m_hiders; }

private:
    List<Hider> m_hiders;
};

/// A place in a frame's lists: a list, and an index in it.
using Place = std::pair<size_t, int>;

/// So many times at most a piece is cut again at a clip.
constexpr int DeepestClipCut = 2;

/// Cuts the part along the edges of the clip that leaves out the most of what the lists paint there from `from` on, as
/// a scrolled list's clip leaves out its cards below the bar over it, and each piece so made again down to `depth`. A
/// clipped triangle of the standard shader changes no pixel outside its clip, so in a piece outside it, it need not be
/// drawn. The pieces do not overlap and make up the part; it stays whole where no clip leaves out much.
List<PixelRect> CutAtClips(const List<Painted>& lists, const PixelRect& part, Place from, int depth = DeepestClipCut);

/// Empty if both paint the same pixels, the whole surface if they differ in more than their batches' triangles and
/// looks (another number of lists, a view, or a batch that touches the mask came or went), or else the pixels around
/// every triangle that differs, where it was and where it is. All triangles of a batch differ when it draws with other
/// textures or a material, or came or went.
Region Between(const List<Painted>& before, const List<Painted>& now, const PixelRect& whole);

/// The same, with the hiders of both, found once for each frame's lists.
Region Between(const List<Painted>& before, const Hiders& hidersBefore, const List<Painted>& now,
               const Hiders& hidersNow, const PixelRect& whole);

/// The first place in `now` from which it may paint otherwise than `before`: below it both paint the same triangles,
/// alike, in the same batches, none of which touches the mask. The end of `now` when all is alike. `within`, it may
/// paint otherwise only there: triangles that differ but paint nothing in those rectangles, in either, count as alike.
Place SameUntil(const List<Painted>& before, const List<Painted>& now, const List<PixelRect>* within = nullptr);
/// How many triangles of the lists from `from` up to `to` may paint in the rectangle, counted up to `most`.
int TrianglesReaching(const List<Painted>& lists, const PixelRect& rect, Place from, Place to, int most);
/// `SameUntil` within each of the rectangles, found in one pass over the lists.
List<Place> SameUntilEach(const List<Painted>& before, const List<Painted>& now, const List<PixelRect>& rects);

/// The pixels of the surface where `now` shows these texels of the texture, from the texture coordinates of the
/// triangles that sample it. The texture is only compared, so it may be gone. Given the hiders of `now`, a triangle
/// whose pixels lie wholly under an opaque quad painted after it shows nothing there and adds none: what that quad
/// hides looks the same whatever the texture holds, and a quad that came or moved is a change of its own.
Region WhereShown(const List<Painted>& now, const Texture* texture, Vec2 size, const Region& texels,
                  const PixelRect& whole, const Hiders* hiders = nullptr);

/// The pixels where the triangles of `now` before the place show these texels, as `WhereShown` finds them but with
/// nothing counted as hiding them: where a kept picture of what lies below the place no longer holds.
Region WhereShownBelow(const List<Painted>& now, const Texture* texture, Vec2 size, const Region& texels,
                       const PixelRect& whole, Place below);

/// Whether `now` shows any of these texels of the texture anywhere, as `WhereShown` finds them: a film's part under an
/// opaque panel shows nowhere. It stops at the first triangle that shows them.
bool ShownAnywhere(const List<Painted>& now, const Texture* texture, Vec2 size, const PixelRect& texels,
                   const PixelRect& whole, const Hiders& hiders);

} // namespace Engine::ChangedArea
