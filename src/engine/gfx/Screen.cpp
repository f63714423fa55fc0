/*
 * Derives the screen's height from the window's shape at a fixed width, and tells listeners when
 * it changes.
 */
#include "engine/gfx/Screen.h"

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Display.h"
#include "engine/scene/Loop.h"

namespace Engine::Screen {
namespace {

int s_height = DefaultHeight;

[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Reset, [] {
    if (!Display::HasWindow()) SetShape(Width(), DefaultHeight);
});

} // namespace

int Height() {
    return s_height;
}

Vec2 Size() {
    return {float(Width()), float(s_height)};
}

Rect Bounds() {
    return {{}, Size()};
}

float Aspect() {
    return float(Width()) / s_height;
}

void SetShape(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A 1440 by 2880 window gives 1080 * 2880 / 1440 = 2160. The product is taken in double, so
    // large sizes don't overflow an int.
    const int shaped = std::clamp(Numbers::Round(double(Width()) * height / width), 1, Bitmap::MaxSide);
    // The new height is stored before listeners run, and an unchanged one stops here.
    if (std::exchange(s_height, shaped) == shaped) return;
    Loop::MarkChanged();
    OnResized()();
}

Signal<>& OnResized() {
    static Signal<> resized;
    return resized;
}

} // namespace Engine::Screen
