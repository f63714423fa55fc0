#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
class Button;
class RawImage;
class Texture;
} // namespace Engine

namespace Zandrel {

struct ShareTexture;

/// Shows an outfit's picture full-size and offers it to the chat room, the phone's share sheet, Facebook or the photo
/// album. Closing flies the picture back to the button that opened it. The window owns the picture it was given.
class UIWardrobeShareWindow : public UIWindow {
public:
    /// `chatRoom` allows the chat-room button, which also needs the chat room to be open and unlocked.
    void ShowWindow(Ref<Node> shareBtn, Shared<ShareTexture> shareTexture, bool chatRoom);
    void Show() override;
    /// Empty while the JPEG is still being encoded.
    std::string GetSharePhotoBase64() const;

    void OnClickCloseBtn();
    void OnClickCharRoomBtn();
    void OnClickInstagramBtn();
    void OnClickTwitterBtn();
    void OnClickFacebookBtn();
    void OnClickSaveBtn();
    void OnOutAnimationFinished();

protected:
    void OnCreated() override;

private:
    /// Gives `share` the picture's JPEG in Base64 once it is encoded, or nothing without a picture.
    void WithPicture(std::function<void(const std::string& base64)> share);
    /// Shares through the phone's sheet and reports it under that source.
    void SystemShare(const std::string& source);
    bool ChatRoomIsOpen() const;
    /// Sizes the photo and its frame to the screen.
    void FitPhoto();
    void OnClipFinished(const std::string& name);

    Ref<Node> heightAdaptation, photoFrame_Animation, rectMask, rectImgFrame;
    Ref<RawImage> rImgPhoto;
    Ref<Button> btnClose, btnChatroom, btnInstagram, btnTwitter, btnFacebook, btnSave;
    /// The frame grows in as the window opens and shrinks away as it closes; the end of the closing clip hides it.
    Ref<Animator> uiAnimation;
    FIELDS(UIWardrobeShareWindow, heightAdaptation, photoFrame_Animation, rectMask, rectImgFrame, rImgPhoto, btnClose,
           btnChatroom, btnInstagram, btnTwitter, btnFacebook, btnSave, uiAnimation)

    Ref<Node> mShareBtn;
    Shared<ShareTexture> mShareTexture;
    bool m_bChatRoom = false;
    bool mClosing = false;
};

/// Shows any player's outfit picture, scaled to the screen.
class UIWardrobePhotoWindow : public UIPopupWindow {
public:
    void ShowWindow(Shared<Texture> texture);
    void OnClickCloseBtn();

private:
    Ref<Node> rectMask, rectImgFrame;
    Ref<RawImage> rImgPhoto;
    FIELDS(UIWardrobePhotoWindow, rectMask, rectImgFrame, rImgPhoto)

    float mScale = 0.8f;
    float mFrameScale = 0.81f;
};

} // namespace Zandrel
