#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Bitmap;
class Image;
class Button;
} // namespace Engine

namespace Zandrel {

/// One picture picked from the phone's album, kept as the Base64 text of its file and shown as a thumbnail. The
/// feedback form, the comment report and the transfer's evidence page place it; what is sent is the text, unchanged.
///
///     <UIFeedBackUploadImageItem id="UIFeedBackUploadImageItemPref" active="false"/>
class UIFeedBackUploadImageItem : public Component {
public:
    /// The longest side of the thumbnail, in pixels: a photo of the camera is never uploaded to the device whole.
    static constexpr int ThumbnailSide = 384;

    /// Keeps the text and the delete action at once, then shows the picture once it has been decoded away from the
    /// main thread. A text that is no picture leaves the item blank, but it stays and is sent.
    void ShowImg(const std::string& base64Str, Action<Ref<UIFeedBackUploadImageItem>> aciton);
    /// Tells the action, then removes the item.
    void OnDeleteImgClick();
    const std::string& Base64() const { return m_base64Str; }
    /// Whether a thumbnail is on show.
    bool IsShown() const;

private:
    void OnCreated() override;
    void ShowThumbnail(int revision, Bitmap thumbnail);

    Ref<Image> imgUpload;
    Ref<Button> btnDelete;
    FIELDS(UIFeedBackUploadImageItem, imgUpload, btnDelete)

    std::string m_base64Str;
    Action<Ref<UIFeedBackUploadImageItem>> m_DeleteAction;
    /// A picture given later wins over one still being decoded.
    int m_revision = 0;
};

} // namespace Zandrel
