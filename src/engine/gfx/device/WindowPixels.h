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
/// It lasts until the next call; pixels are read into it part after part and each part is put with `Put`.
uint8_t* Room(size_t bytes);
/// Puts these pixels, as the device reads them (RGBA, the bottom row first) into the room, at this place of the window,
/// in pixels from its lower left; `windowHeight` is the window's height in pixels. They are turned over and into the
/// window's order of channels where they lie.
void Put(uint8_t* pixels, const PixelRect& place, int windowHeight);
/// Fills this place of the window with black.
void Fill(const PixelRect& place, int windowHeight);
/// Sends what was put to the display.
void Flush();
/// What the window shows there, top row first, opaque.
Bitmap Read(const PixelRect& place, int windowHeight);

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
/// them; the fourth byte becomes opaque.
void ToWindowOrder(uint8_t* pixels, int width, int height, const Layout& layout);

} // namespace Engine::WindowPixels
