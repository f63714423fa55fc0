#include "game/social/ShareTexture.h"

#include "engine/gfx/Bitmap.h"
#include "engine/io/Encoding.h"

namespace Zandrel {

Shared<ShareTexture> ShareTexture::Encoding(Shared<Texture> texture, Bitmap picture, int quality) {
    auto share = MakeShared<ShareTexture>();
    share->mTexture = std::move(texture);
    share->m_encoded = false;
    // The JPEG of a screen-sized picture takes the main thread over a second in an unoptimised build.
    Workers::Compute<std::string>(
        [picture = std::move(picture), quality] { return Base64::Encode(picture.EncodeJpeg(quality)); },
        {Owner::None(), [share](std::string base64) {
             share->mBase64 = std::move(base64);
             share->m_encoded = true;
             for (Action<>& then : std::exchange(share->m_waiting, {})) then();
         }});
    return share;
}

void ShareTexture::WhenEncoded(Action<> then) {
    if (m_encoded) return then();
    m_waiting.push_back(std::move(then));
}

} // namespace Zandrel
