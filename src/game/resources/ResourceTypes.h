#pragma once

#include "engine/assets/Assets.h"
#include "game/kernel/Prelude.h"

// What the roots hand out, declared only: include the engine's header of the one you use.

namespace Engine {
class Atlas;
class AudioClip;
class Bundle;
class Font;
class Material;
class RawImage;
struct Sprite;
class Template;
class Texture;
} // namespace Engine

namespace Zandrel {

/// A font as a resource. Its file holds the name of one of the engine's fonts, such as "serif-italic".
class FontAsset : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Font;

    std::string fontName;
};

} // namespace Zandrel
