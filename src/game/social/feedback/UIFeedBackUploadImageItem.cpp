/*
 * Holds one picked picture as Base64 text and shows a small preview of it. `ShowImg` stores the
 * text at once and sends a copy to a worker, which decodes and shrinks it; `ShowThumbnail` then
 * puts the result on screen if it is still the latest. The stored text never depends on the
 * decoding, so `Base64` can be read right away.
 */
#include "game/social/feedback/UIFeedBackUploadImageItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/core/Workers.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Encoding.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFeedBackUploadImageItem)

namespace {

/// The host may hand the text over as a data address.
std::string_view WithoutDataPrefix(std::string_view text) {
    // "data:image/png;base64,iVBO" gives "iVBO". Text without the prefix or without the marker is
    // passed on whole.
    constexpr std::string_view Marker = ";base64,";
    if (!text.starts_with("data:image/")) return text;
    const size_t at = text.find(Marker);
    return at == std::string_view::npos ? text : text.substr(at + Marker.size());
}

/// Decodes and shrinks on a worker: a camera's photo takes far longer to decode than a frame lasts.
Bitmap DecodeThumbnail(const std::string& base64) {
    const Bitmap picture = Bitmap::Decode(Base64::Decode(WithoutDataPrefix(base64)));
    if (picture.IsEmpty()) return {};
    const int longest = std::max(picture.Width(), picture.Height());
    // Small pictures are never enlarged.
    if (longest <= UIFeedBackUploadImageItem::ThumbnailSide) return picture;
    const double scale = double(UIFeedBackUploadImageItem::ThumbnailSide) / longest;
    // A picture of 3072 by 1536 has a scale of 0.125 and becomes 384 by 192. At 3072 by 4 the
    // height would round down to 0, so each side is held to at least 1.
    return picture.Resized(std::max(1, int(picture.Width() * scale)), std::max(1, int(picture.Height() * scale)));
}

} // namespace

void UIFeedBackUploadImageItem::OnCreated() {
    btnDelete->onClick.Add(this, &UIFeedBackUploadImageItem::OnDeleteImgClick);
}

void UIFeedBackUploadImageItem::ShowImg(const std::string& base64Str, Action<Ref<UIFeedBackUploadImageItem>> aciton) {
    m_base64Str = base64Str;
    m_DeleteAction = std::move(aciton);
    imgUpload->SetActive(false);
    // Each call takes a new number and the callback carries it along. If a second picture is given
    // while the first is decoding, the first returns with 1 against a current 2 and is dropped.
    const int revision = ++m_revision;
    Workers::Compute<Bitmap>(
        [text = base64Str] { return DecodeThumbnail(text); },
        {this, [this, revision](Bitmap thumbnail) { ShowThumbnail(revision, std::move(thumbnail)); }});
}

void UIFeedBackUploadImageItem::ShowThumbnail(int revision, Bitmap thumbnail) {
    // An empty bitmap means the decoding failed; the image then stays hidden, as `ShowImg` left
    // it.
    if (revision != m_revision || thumbnail.IsEmpty()) return;
    const Shared<Sprite> sprite = Sprite::FromTexture(Texture::FromBitmap(thumbnail, "upload"));
    if (!sprite) return;
    imgUpload->SetSprite(sprite);
    imgUpload->SetActive(true);
}

bool UIFeedBackUploadImageItem::IsShown() const {
    return imgUpload->GetNode()->IsActiveSelf();
}

void UIFeedBackUploadImageItem::OnDeleteImgClick() {
    const Action<Ref<UIFeedBackUploadImageItem>> action = m_DeleteAction;
    // Called before the node is destroyed, so the receiver still gets a live item and can read its
    // text.
    if (action) action(Ref<UIFeedBackUploadImageItem>(this));
    ResLoader::DestroyObject(GetNode());
}

} // namespace Zandrel
