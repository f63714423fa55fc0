#pragma once

#include "engine/gfx/Bitmap.h"

namespace Engine {

struct WindowSettings {
    std::string title;
    /// In the desktop's pixels. With 0 the window is 9:16 and as tall as suits the desktop.
    int width = 0, height = 0;
};

struct DisplayStats {
    int framesDrawn = 0;
    /// Of those in a window, the frames shown: one that changed nothing there is not.
    int framesShown = 0;
    /// Of the last frame that was drawn.
    int drawCalls = 0;
    int triangles = 0;
    /// Cleared, copied and shaded, counted over the bounds of the triangles inside the parts drawn on.
    int64_t pixels = 0;
    double drawMilliseconds = 0;
    int64_t textureBytes = 0;
};

/// The window, or the lack of one. With a window, each frame in which something changed is drawn. Without, nothing is
/// drawn, and no graphics device is opened, until a picture is asked for.
namespace Display {

/// Call it before anything is drawn. Throws, with the reason, when there is no desktop or no OpenGL ES 3.
/// Minimising the window pauses the loop, and closing it asks the loop to quit.
void OpenWindow(const WindowSettings& settings);
bool HasWindow();
void SetIcon(const Bitmap& icon);

/// Steps the loop at the target frame rate until it is asked to quit. The caller then runs `Loop::Shutdown`.
void RunUntilQuit();
/// One round of that: waits until the next frame is due, reads the window's events and steps unless paused.
void RunFrame();

/// Draws the scene as it is now, at the screen's size in units.
Bitmap Screenshot();
/// The same, scaled to a picture of that many pixels, as a window smaller than the screen shows it.
Bitmap Screenshot(int width, int height);
/// The same, painted apart: every camera's target is painted whole for it, and then given back the pixels that the
/// frames left there. What the frames painted only where it changed, films and all, can so be checked against it, and
/// a film gone stale stays so for the next check to find.
Bitmap ScreenshotApart(int width, int height);
/// Draws now, with or without a window; the second only if something changed since the last time.
void Draw();
void DrawIfChanged();
/// Has this frame drawn even without a window: for an effect that waits for the next picture.
void RequestDraw();
/// Has the large pictures that were let go leave the device as soon as a frame is drawn without them, rather than at
/// the next sweep of unseen ones: for what an opaque window has just covered.
void ReleaseLetGoAfterDraw();

/// Whether it is worth waiting for a post effect. Without a window it is not, unless that has been switched on.
bool SupportsEffects();
void SetHeadlessEffects(bool supported);

DisplayStats Stats();

} // namespace Display
} // namespace Engine
