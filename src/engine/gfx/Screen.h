#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"

/// The screen as the game sees it: always 1080 units wide, as tall as the window's shape makes it, y up from the lower
/// left corner.
namespace Engine::Screen {

constexpr int DefaultHeight = 1920;

constexpr int Width() {
    return 1080;
}
int Height();
Vec2 Size();
Rect Bounds();
/// Width over height.
float Aspect();

/// Takes the shape of a window of this size. The window calls it; without one, anyone may. `Loop::Reset` then brings
/// the default back.
void SetShape(int width, int height);
Signal<>& OnResized();

} // namespace Engine::Screen
