#pragma once

#include <optional>

#include "engine/gfx/Bitmap.h"

/// Puts pixels on an X window through the display's own connection, past the OpenGL drawable. On the software
/// renderer, copying the screen's picture into the drawable is a round of all its threads, each woken to copy a few
/// small rectangles, and the display copies them out of it again; read back, they go to the window directly.
///
/// A frame's pixels are read into one room, which lasts from frame to frame. Where the display is on this machine and
/// offers it, that room is memory shared with the display, which takes the pixels from there; elsewhere they go down
/// the connection.
namespace Engine::WindowPixels {

/// Whether pixels can be put on that window of that display: where the X library loads and the window's visual keeps
/// channels of 8 bits in pixels of 4 bytes. `display` is the connection, as the OpenGL context gives it.
bool Open(void* display, unsigned long window);
bool IsOpen();
/// Whether the room is memory shared with the display.
bool SharesMemory();
/// Room for this many bytes of pixels, as the device reads them, once the display has taken the last ones put from it.
/// It lasts until the next call; pixels are read into it part after part and each part is put with `Put`. Its size
/// follows the frames as `RoomSize` tells.
uint8_t* Room(size_t bytes);
/// The bytes that the room holds now, shared or not.
size_t RoomBytes();
/// Puts these pixels, as the device reads them (RGBA, the bottom row first) into the room, at this place of the window,
/// in pixels from its lower left; `windowHeight` is the window's height in pixels. They are turned over and into the
/// window's order of channels where they lie.
void Put(uint8_t* pixels, const PixelRect& place, int windowHeight);
/// Fills this place of the window with black.
void Fill(const PixelRect& place, int windowHeight);
/// Sends what was put to the display.
void Flush();
/// Told once a second: lets go of the room once `RoomSize` says that none is needed, as a few seconds after the screen
/// stopped changing. A screen that draws nothing had kept the room of the last frame shown whole, a screenful.
void LetGoIfUnused();
/// What the window shows there, top row first, opaque.
Bitmap Read(const PixelRect& place, int windowHeight);

/// How large the room is kept for the frames that ask for it, one after another, in whole pages: it grows to a frame
/// larger than it, and once the frames of a second or two have all needed at most half of it, it shrinks to the
/// largest of them. A frame shown whole, as after a move, so does not hold a room of the whole screen for the rest of
/// the run, and a screen whose frames differ in size makes a new room at most once in a while.
class RoomSize {
public:
    /// Frames in a span: the frames of the last one or two spans tell how much room to keep.
    static constexpr int SpanFrames = 60;
    static constexpr size_t Page = 4096;

    /// The room's size for the next frame, which needs this many bytes.
    size_t For(size_t bytes);
    /// Told once a second. A second in which no frame asked for room, as on a still screen, ends a span that needed
    /// none: once the last spans needed none, the room's size is none and its memory may go.
    size_t Unasked();

private:
    size_t m_size = 0;
    size_t m_largest = 0, m_largestBefore = 0;
    int m_frames = 0;
    bool m_asked = false;
};

/// Where the device's red, green and blue go in a window's pixels, as byte offsets in a pixel of 4 bytes.
struct Layout {
    int red = 0, green = 0, blue = 0;

    bool operator==(const Layout&) const = default;
};
/// The layout of a visual of this depth and these masks, whose pixels the display keeps in so many bits; none unless
/// its channels are whole bytes of pixels of 4 bytes. A depth of 24 packed in 3 bytes a pixel has none.
std::optional<Layout> LayoutOf(int depth, int bitsPerPixel, unsigned long redMask, unsigned long greenMask,
                               unsigned long blueMask);
/// Turns rows of RGBA pixels, the bottom row first, over, and moves the channels of every pixel where the layout puts
/// them; the fourth byte becomes opaque. Where the processor shuffles bytes it does so four pixels a step, to the
/// same bytes; `shuffles` false turns them by shifts and masks alone, as on one that does not.
void ToWindowOrder(uint8_t* pixels, int width, int height, const Layout& layout, bool shuffles = true);

} // namespace Engine::WindowPixels
