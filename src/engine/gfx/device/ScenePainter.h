#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/device/ChangedArea.h"
#include "engine/gfx/device/Device.h"

/// Turns cameras and renderers into pictures.
namespace Engine::ScenePainter {

/// The window, or the texture that stands in for it.
Surface ScreenSurface();
/// Every running camera, then the overlays.
void PaintAll(const Surface& screen);
/// The camera's renderers, then its post effects.
void PaintCamera(const Ref<Camera>& camera, const Surface& surface);
bool HasRunningEffects();
/// What the last picture of the screen painted anew: nothing when it was the same as before, parts of it when only
/// those had changed.
const ChangedArea::Region& LastRepainted();
/// Has the next picture of the screen painted whole.
void ForgetPicture();

} // namespace Engine::ScenePainter
