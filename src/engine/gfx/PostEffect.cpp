/*
 * Shrinks a picture, then blurs it in rounds of two passes between two pooled textures of equal
 * size, ending in the one returned.
 */
#include "engine/gfx/PostEffect.h"

namespace Engine {

Shared<RenderTexture> Blur(const Shared<Texture>& source, const BlurSettings& settings) {
    const int divisor = std::max(1, settings.downSample);
    const int width = std::max(1, source->Width() / divisor);
    const int height = std::max(1, source->Height() / divisor);
    const auto material = settings.material ? settings.material : Material::BuiltIn("ScreenBlur");
    const auto result = RenderTexture::Temporary(width, height);
    const auto halfway = RenderTexture::Temporary(width, height);
    // Overwrites whatever the pooled texture held; with no iterations this shrunken copy is the
    // result.
    result->Blit(source);
    for (int round = 1; round <= settings.iterations; ++round) {
        // The defaults give 2, 3, 4 and 5.
        material->SetFloat("_BlurSize", settings.size * (1 + settings.spread * round));
        halfway->Blit(result, material, 0);
        result->Blit(halfway, material, 1);
    }
    return result;
}

} // namespace Engine
