/*
 * Turns Base64 text and render targets into textures, converts colours to and from hexadecimal,
 * and sets or fades a graphic's alpha. HexToColor and ColorToHex are not full inverses: the first
 * accepts a leading # and an alpha pair, while the second writes neither.
 */
#include "engine/canvas/Graphic.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/io/Encoding.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {
namespace {

constexpr int ShareQuality = 85;

int ByteOf(float channel) {
    return Numbers::Round(Clamp01(channel) * 255);
}

} // namespace

Shared<Texture> Util::Base64StringToTexture(std::string_view text) {
    const std::string digits = UtilString::RemoveString(text, {"data:image/png;base64,", "data:image/jgp;base64,",
                                                               "data:image/jpg;base64,", "data:image/jpeg;base64,"});
    Shared<Texture> texture = Texture::FromEncodedChecked(Base64::Decode(digits));
    if (!texture) throw DataError("The text holds no PNG or JPEG");
    return texture;
}

Shared<ShareTexture> Util::GetShareTexture(RenderTexture& target) {
    Bitmap picture = target.ReadPixels();
    uint8_t* const pixels = picture.Data();
    // The cast widens the whole product, so a large picture does not overflow int.
    const std::size_t bytes = std::size_t(picture.Width()) * picture.Height() * 4;
    // Alpha is the last of a pixel's four bytes. This makes the picture opaque, and must come
    // before the texture is built from it and the bitmap is moved away.
    for (std::size_t alpha = 3; alpha < bytes; alpha += 4) pixels[alpha] = 255;
    Shared<Texture> texture = Texture::FromBitmap(picture);
    return FeatureCalls::Get().shareTexture(std::move(texture), std::move(picture), ShareQuality);
}

Color Util::HexToColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // A missing pair gives `absent`, an unreadable one 0, even for alpha: "#FF8000" gives 255,
    // 128, 0 with alpha 255, and "FF" gives 255, 0, 0 with alpha 255.
    const auto pair = [&](std::size_t position, int absent) -> int {
        return text.size() < position + 2 ? absent : Numbers::ParseHex(text.substr(position, 2)).value_or(0);
    };
    return Color::FromBytes(pair(0, 0), pair(2, 0), pair(4, 0), pair(6, 255));
}

std::string Util::ColorToHex(Color color) {
    return Hex::Upper(std::string{char(ByteOf(color.r)), char(ByteOf(color.g)), char(ByteOf(color.b))});
}

void Util::SetAlphaZero(Ref<Graphic> graphic) {
    SetPictureAlpha(graphic, 0);
}

void Util::SetPictureAlpha(Ref<Graphic> graphic, float alpha) {
    graphic->SetAlpha(alpha);
}

void Util::FadePicutreAlpha(Ref<Graphic> graphic, float alpha, float seconds) {
    Tweens::Fade(graphic, alpha, seconds);
}

} // namespace Zandrel
