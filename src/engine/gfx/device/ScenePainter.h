#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/device/ChangedArea.h"
#include "engine/gfx/device/Device.h"

/// Turns cameras and renderers into pictures.
namespace Engine::ScenePainter {

/// The window, or the texture that stands in for it.
Surface ScreenSurface();
/// What the screen looks like, as painted part by part from frame to frame; in a window it is copied in. Null before
/// the first frame and while effects run.
RenderTexture* LastingPicture();
/// Every running camera, then the overlays. False when the window is to show nothing new, as nothing changed.
bool PaintAll(const Surface& screen);
/// The camera's renderers, then its post effects.
void PaintCamera(const Ref<Camera>& camera, const Surface& surface);
bool HasRunningEffects();
/// What the last picture of the screen painted anew: nothing when it was the same as before, parts of it when only
/// those had changed.
const ChangedArea::Region& LastRepainted();
/// Has the next picture of the screen painted whole.
void ForgetPicture();
/// For checks that paint the screen whole, by a screenshot, right after a frame was drawn: what the screenshot drew
/// into textures shows nowhere, so the next picture may still paint only what changed. Without effects running and
/// with no texture changed since `revision`, taken after that frame, the picture forgets that drawing.
void OverlookDrawingSince(uint64_t revision);
/// Paints into a camera's target what its cameras filmed in the last frame where it still holds an older picture: where
/// the screen showed none of what changed (`stale`), or all of it when its lists were painted straight onto the
/// screen's picture (`unpainted`). For a read of its pixels; nothing while the screen is painted.
void PaintKeptPicture(const RenderTexture& texture);
/// Gives back the device's memory of the large pictures that the screen's picture no longer shows and that were not
/// drawn for a while; see `Texture::ReleaseUnshown`.
void ReleaseUnshownTextures();

} // namespace Engine::ScenePainter
