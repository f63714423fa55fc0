/*
 * Registers, during static initialisation, a decoder that reads a font file as a trimmed font name
 * and yields null for a name the engine lacks.
 */
#include "game/resources/ResourceTypes.h"

#include "engine/text/Font.h"

namespace Zandrel {
namespace {

Shared<Asset> DecodeFont(std::string_view name, std::string_view bytes) {
    const auto asset = MakeShared<FontAsset>();
    asset->fontName = Strings::Trim(bytes);
    return Font::Exists(asset->fontName) ? asset : nullptr;
}

[[maybe_unused]] const bool s_registered = Assets::RegisterDecoder(FontAsset::Kind, DecodeFont);

} // namespace
} // namespace Zandrel
