#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderTexture.h"

namespace Engine {

/// Something to draw on: a render texture, which must outlive it, or a part of the window.
struct Surface {
    explicit Surface(RenderTexture& target) : texture(&target), viewport{0, 0, target.Width(), target.Height()} {}
    explicit Surface(PixelRect windowArea) : viewport(windowArea) {}

    RenderTexture* texture = nullptr;
    /// From the lower left.
    PixelRect viewport;
};

/// Drawing with OpenGL ES, for the rest of the graphics module.
namespace Device {

/// Makes the device ready, without a window unless one is open. The drawing functions call it themselves.
void Open();

/// Keeps clearing, drawing and copying inside this part of every surface, in its pixels from the lower left, until
/// called with nothing.
void LimitTo(const std::optional<PixelRect>& area);

void Clear(const Surface& surface, Color color);
/// Fills the whole window, bars and all, with black.
void ClearWindow();
void Submit(const DrawList& list, const Surface& surface);
/// A part of a surface, in its pixels from the lower left, where a list is drawn from this index on, as what comes
/// before it there is hidden.
struct Part {
    PixelRect area;
    int firstIndex = 0;
};
/// Draws the list inside each of these parts of the surface, which must not overlap, with only the triangles that
/// reach into it: as `Submit` inside each, after `before` unless some of the list is hidden there, but without the
/// work of what lies outside or hidden.
void SubmitWithin(const DrawList& list, const Surface& surface, const List<Part>& parts,
                  const std::function<void()>& before = {});
/// Whether `SubmitWithin` paints several parts with one draw a batch, where the device can; else one a batch and part.
/// On by default; the two paint the same pixels.
void PaintPartsAtOnce(bool on);
/// How many parts `SubmitWithin` paints with one draw a batch: past so many it draws each batch again.
int PartsAtOnce();
/// Whether `SubmitWithin`, painting several parts at once, leaves out of each draw the pieces of the parts where its
/// pictures are clear, which it would leave as they are: as a large picture of thin streaks of rain. On by default;
/// the two paint the same pixels.
void CutClearPictures(bool on);
/// The render texture of the surface's size that the list's quad from `start` shows over all of the surface, pixel for
/// pixel and untinted, hiding all that comes before it: painting what that texture holds straight onto the surface
/// paints the same as copying it in. Null when the quad does not, or the surface is the window.
RenderTexture* ShownWholeAsIs(const DrawList& list, int start, const Surface& surface);
/// Replaces what is on the surface, without blending.
void Blit(const Shared<Texture>& source, const Surface& surface, const Shared<Material>& material = {}, int pass = 0);
/// Between surfaces of one size.
void Copy(const Surface& from, const Surface& to);
/// The pixels stay premultiplied.
Bitmap ReadTexture(unsigned name, int width, int height);
/// What the window's drawing holds there, top row first.
Bitmap ReadWindow(const PixelRect& area);
/// Reads what the surface holds there, in its pixels from the lower left, into `pixels`, as RGBA rows from the bottom
/// up, 4 bytes a pixel; counted as copied.
void ReadPart(const Surface& surface, const PixelRect& area, uint8_t* pixels);

enum class EObject { Texture, Framebuffer, Renderbuffer };
/// From any thread: has the object deleted by the next `DeleteDiscarded`. The name 0 is ignored. A texture or a stencil
/// tells what it holds, so that the renderer is made to let go of large ones at once.
void Discard(EObject kind, unsigned name, int64_t bytes = 0);
void DeleteDiscarded();
/// Hands what was drawn to the renderer now. Without a window nothing else does: a software renderer would keep
/// binning frame after frame of commands, tens of megabytes of them, until its queue is full.
void Flush();

struct Counts {
    int drawCalls = 0;
    int triangles = 0;
    /// Cleared, copied and covered by triangles, as far as their bounds lie inside what was drawn on.
    int64_t pixels = 0;
};
/// What was drawn since the last call.
Counts TakeCounts();

/// While on, the pixels counted are kept apart by what drew them: clears, copies, and each shader with its features
/// and first texture's size. For finding where the drawing of a frame goes. `timed` also waits for the renderer before
/// and after each of them, and keeps the time between: that slows the frames down, and with a renderer of several
/// threads tells the time that the pass took, not the work.
void CountShading(bool on, bool timed = false);
struct Shading {
    std::string what;
    int64_t pixels = 0;
    int triangles = 0;
    /// While timed.
    double seconds = 0;
};
/// Since the last call, the most pixels first.
List<Shading> TakeShading();

} // namespace Device
} // namespace Engine
