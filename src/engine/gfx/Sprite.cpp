/*
 * Finds sprites by path, trying an atlas before a whole texture.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Atlas.h"

namespace Engine {

Shared<Sprite> Sprite::FromTexture(const Shared<Texture>& texture) {
    if (!texture) return {};
    return MakeShared<Sprite>(Sprite{texture->name, texture, {0, 0, texture->Width(), texture->Height()}});
}

Shared<Sprite> Sprite::Find(std::string_view path) {
    // "ui/icons/star" asks atlas "ui/icons" for "star"; if either is absent, the full path is
    // tried as a texture.
    if (const auto slash = path.rfind('/'); slash != path.npos)
        if (const auto atlas = Atlas::Named(path.substr(0, slash)))
            if (auto sprite = atlas->GetSprite(path.substr(slash + 1))) return sprite;
    return FromTexture(Assets::Find<Texture>(path));
}

bool ParseValue(std::string_view text, Shared<Sprite>& value) {
    // `value` is overwritten even on failure, which only a non-empty text can cause.
    value = text.empty() ? nullptr : Sprite::Find(text);
    return value || text.empty();
}

} // namespace Engine
