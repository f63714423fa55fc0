#pragma once

#include "engine/gfx/Bitmap.h"

/// Puts pixels on an X window through the display's own connection, past the OpenGL drawable. On the software
/// renderer, copying the screen's picture into the drawable is a round of all its threads, each woken to copy a few
/// small rectangles, and the display copies them out of it again; read back, they go to the window directly.
namespace Engine::WindowPixels {

/// Whether pixels can be put on that window of that display: where the X library loads and the window's visual has
/// channels of 8 bits. `display` is the connection, as the OpenGL context gives it.
bool Open(void* display, unsigned long window);
bool IsOpen();
/// Puts these pixels, as the device reads them (RGBA, the bottom row first), at this place of the window, in pixels
/// from its lower left; `windowHeight` is the window's height in pixels.
void Put(const std::vector<uint8_t>& pixels, const PixelRect& place, int windowHeight);
/// Fills this place of the window with black.
void Fill(const PixelRect& place, int windowHeight);
/// Sends what was put to the display.
void Flush();
/// What the window shows there, top row first, opaque.
Bitmap Read(const PixelRect& place, int windowHeight);

} // namespace Engine::WindowPixels
