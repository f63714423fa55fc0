#pragma once

#include "engine/gfx/Display.h"

/// The desktop's window and the OpenGL context, for the rest of the graphics module. There is one context, and it
/// lasts as long as the process.
namespace Engine {
struct Surface;
}

namespace Engine::Window {

void Open(const WindowSettings& settings);
/// Makes a context without a window, unless there is one already. Throws when it cannot.
void EnsureContext();
bool IsOpen();
/// The context's function of this name, or null where the driver has none.
void* Function(const char* name);

/// Where the screen lies in the window, in pixels from the lower left. A window too wide or too narrow for any layout
/// gets black bars.
PixelRect Viewport();
/// The whole window, bars and all.
PixelRect Whole();
/// Shows what was drawn: all of it, or with `ShowOnly` only some parts.
void Present();
/// Whether the window can show parts of its drawing, keeping the rest of what it showed: then what was drawn stays
/// from frame to frame, until `MustRedrawWhole`.
bool KeepsDrawing();
/// True once after the window's drawing was lost, or its size changed; it must then be drawn whole.
bool MustRedrawWhole();
/// Has the next `Present` show only these parts, in pixels from the lower left.
void ShowOnly(const List<PixelRect>& parts);
/// Whether the window is shown pixels read from the screen's picture, put on it part by part (`ShowPixels`), instead
/// of what is drawn into it; then it keeps what it showed as `KeepsDrawing` tells.
bool TakesPixels();
/// Reads these parts of the screen's picture, in its pixels from the lower left, for the next `Present` to put on the
/// window where the screen lies (`screen`, from the window's lower left); `whole` fills the bars beside it too.
void ShowPixels(const Surface& picture, const List<PixelRect>& parts, const PixelRect& screen, bool whole);
/// What the window shows there, top row first, where it takes pixels.
Bitmap ReadShown(const PixelRect& area);
/// Told once a second: where it takes pixels, lets go of the room they pass through once no frame has needed it for
/// a few seconds.
void LetGoOfUnused();
/// Turns what happened into input events, a new screen shape, a pause or a request to quit.
void ReadEvents();
/// Sleeps until an event comes for `ReadEvents`, or for this many milliseconds at most; reads none.
void WaitForEvents(int milliseconds);

void SetIcon(const Bitmap& icon);
std::string Clipboard();
void SetClipboard(const std::string& text);
void StartTextInput(const Rect& field);
void StopTextInput();

} // namespace Engine::Window
