#pragma once

#include "engine/gfx/Texture.h"

namespace Engine {

/// The widths, in pixels, of the edges that keep their size when a sprite is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool IsZero() const { return *this == SpriteBorder(); }
    bool operator==(const SpriteBorder&) const = default;
};

/// A named part of a texture.
struct Sprite {
    /// The whole texture, under its name; empty for no texture.
    static Shared<Sprite> FromTexture(const Shared<Texture>& texture);
    /// "atlas/name", or else a picture's resource path; empty when there is neither.
    static Shared<Sprite> Find(std::string_view path);

    /// In pixels.
    Vec2 Size() const { return {float(rect.width), float(rect.height)}; }
    Vec2 WorldSize() const { return Size() / pixelsPerUnit; }
    Rect Uv() const { return texture->UvOf(rect); }

    std::string name;
    Shared<Texture> texture;
    PixelRect rect;
    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

/// As `Sprite::Find`. An empty text gives no sprite.
bool ParseValue(std::string_view text, Shared<Sprite>& value);

} // namespace Engine
