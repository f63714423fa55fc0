#pragma once

#include <optional>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/device/Device.h"

/// What part of a picture two frames' draw lists paint differently, so that a still screen with one small thing
/// moving repaints only that.
namespace Engine::ChangedArea {

/// A list as it was painted: where its view landed on the surface.
struct Painted {
    DrawList list;
    PixelRect viewport;
};

/// Nothing if both paint the same pixels, the whole surface if they differ in more than their triangles (another
/// batch, texture, material, mask or view), or else the pixels around every triangle that differs, where it was and
/// where it is.
std::optional<PixelRect> Between(const List<Painted>& before, const List<Painted>& now, const PixelRect& whole);

} // namespace Engine::ChangedArea
