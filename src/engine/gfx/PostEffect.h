#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A step on a camera's node that reworks the target once that camera has drawn. Several run in the order they were
/// added. While one is running a window draws every frame.
class PostEffect : public Component {
public:
    /// Fills `destination`, usually by `destination->Blit(source, material)`. It may disable or remove its component.
    /// If it throws, the picture passes unchanged.
    virtual void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) = 0;
};

struct BlurSettings {
    float size = 1;
    int iterations = 4;
    /// Round i, from 1, blurs by size * (1 + spread * i).
    float spread = 1;
    int downSample = 4;
    /// The built-in "ScreenBlur" when empty.
    Shared<Material> material;
};

/// A smaller, blurred copy in a temporary texture.
Shared<RenderTexture> Blur(const Shared<Texture>& source, const BlurSettings& settings = {});

} // namespace Engine
