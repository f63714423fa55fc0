/*
 * Shows an outfit picture in a frame fitted to the screen and sends it to the chosen share target;
 * a second, simpler popup shows a bare texture. The share window holds its picture from ShowWindow
 * until the closing clip has ended. Every share and save button goes through WithPicture, which
 * waits for the encoded JPEG. Closing takes two steps: the tap starts a tween and a clip, and the
 * clip's finish event hides the window and releases the picture.
 */
#include "game/wardrobe/windows/share/UIWardrobeShareWindow.h"

#include <algorithm>

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/NativeShareController.h"
#include "game/platform/TATools.h"
#include "game/social/ShareTexture.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/wardrobe/WardrobeUtil.h"

namespace Zandrel {
namespace {

/// The photo keeps the screen's shape at this share of it, unless the room above the buttons is smaller.
constexpr float PhotoShare = 0.7f;
// Added on every side, so the frame is 14 wider and 14 higher than the photo.
constexpr float FrameBorder = 7;
// Taken off the screen's height to get the column's height, and scaled down on screens whose ratio
// is below 1.
constexpr float PanelMargin = 360;
/// The row of share buttons below the photo, the column's spacing, and what is kept clear between them.
constexpr float ButtonRowHeight = 200;
constexpr float ColumnSpacing = 24;
constexpr float PhotoClearance = 24;
constexpr float FlightSeconds = 0.333333f;

void SetHeight(const Ref<Node>& node, float height) {
    node->SetSize({node->Size().x, height});
}

void SetSize(const Ref<Node>& node, float width, float height) {
    node->SetSize({width, height});
}

} // namespace

REGISTER_COMPONENT(UIWardrobeShareWindow)
REGISTER_COMPONENT(UIWardrobePhotoWindow)

void UIWardrobeShareWindow::OnCreated() {
    UIWindow::OnCreated();
    btnClose->onClick.Add(this, &UIWardrobeShareWindow::OnClickCloseBtn);
    btnChatroom->onClick.Add(this, &UIWardrobeShareWindow::OnClickCharRoomBtn);
    btnInstagram->onClick.Add(this, &UIWardrobeShareWindow::OnClickInstagramBtn);
    btnTwitter->onClick.Add(this, &UIWardrobeShareWindow::OnClickTwitterBtn);
    btnFacebook->onClick.Add(this, &UIWardrobeShareWindow::OnClickFacebookBtn);
    btnSave->onClick.Add(this, &UIWardrobeShareWindow::OnClickSaveBtn);
    // Closing depends on this event: without it the window would stay open after the closing clip.
    uiAnimation->OnFinished.Add(this, &UIWardrobeShareWindow::OnClipFinished);
}

void UIWardrobeShareWindow::ShowWindow(Ref<Node> shareBtn, Shared<ShareTexture> shareTexture, bool chatRoom) {
    // All three values are stored before Show, which reads the picture and the chat-room flag.
    mShareBtn = std::move(shareBtn);
    mShareTexture = std::move(shareTexture);
    m_bChatRoom = chatRoom;
    Show();
}

void UIWardrobeShareWindow::Show() {
    UIWindow::Show();
    mClosing = false;
    if (mShareTexture) rImgPhoto->SetTexture(mShareTexture->mTexture);
    btnChatroom->GetNode()->SetActive(m_bChatRoom && ChatRoomIsOpen());
    FitPhoto();
    // The last close left the frame at the share button. The tween is stopped before the position
    // is reset, or it could move the frame away again.
    Tweens::Kill(photoFrame_Animation);
    photoFrame_Animation->SetLocalPosition({});
    uiAnimation->Play("anim_fenxiang_in");
}

// On a squat screen the photo at its usual share would reach down over the buttons: it shrinks, keeping its shape.
void UIWardrobeShareWindow::FitPhoto() {
    const float ratio = UI::mOffRatioY > 1 ? 1 : UI::mOffRatioY;
    const float height = UI::SCREEN_HEIGHT - PanelMargin * ratio;
    SetHeight(heightAdaptation, height);
    // With a height of 1920 and a ratio of 1 the column is 1560 high and the room is 1560 - 200 -
    // 24 - 24 - 14 = 1298. That is a share of 0.676, below 0.7, so on a 1080 wide screen the photo
    // is about 730 by 1298. At a height of 2400 the room allows 0.741 and the share stays 0.7.
    const float room = height - ButtonRowHeight - ColumnSpacing - PhotoClearance - 2 * FrameBorder;
    const float share = std::min(PhotoShare, room / UI::SCREEN_HEIGHT);
    const Vec2 photo{UI::SCREEN_WIDTH * share, UI::SCREEN_HEIGHT * share};
    const Vec2 frame = photo + Vec2{2 * FrameBorder, 2 * FrameBorder};
    rectMask->SetSize(photo);
    rImgPhoto->GetNode()->SetSize(photo);
    rectImgFrame->SetSize(frame);
    photoFrame_Animation->SetSize(frame);
}

bool UIWardrobeShareWindow::ChatRoomIsOpen() const {
    const auto& levels = Config::Get()->player_level_unlock;
    // Two separate conditions apply: the player's level must unlock chat, and the chat activity
    // must be showing. A missing level table or activity counts as closed.
    if (!levels || !levels->IsNormalFuncUnlock(NormalFunctionId::Chat)) return false;
    const Ref<SystemActivityLogic> chat = LogicMgr::Get()->GetSystemActivityLogic(EActivityType::ChatRoom);
    return chat && chat->IsShow();
}

std::string UIWardrobeShareWindow::GetSharePhotoBase64() const {
    return mShareTexture ? mShareTexture->mBase64 : std::string();
}

// A button tapped while the JPEG is still being encoded shares it as soon as it is ready.
void UIWardrobeShareWindow::WithPicture(std::function<void(const std::string& base64)> share) {
    // The local copy keeps the picture alive for the callback, even if the window closes and
    // clears mShareTexture before encoding ends.
    const Shared<ShareTexture> picture = mShareTexture;
    if (!picture) return share(std::string());
    picture->WhenEncoded({this, [picture, share] { share(picture->mBase64); }});
}

void UIWardrobeShareWindow::OnClickCharRoomBtn() {
    WithPicture([this](const std::string& picture) {
        // The exit handling starts only once the JPEG is there. Its callback copies the string,
        // because the reference is only good during this call.
        WardrobeUtil::HandleExitWardrobe({this, [picture](int, const std::optional<List<int>>&) {
                                              WindowTransitionManager::Get()->ExecuteTransition(
                                                  WindowTransitionDefine::WardrobeToChatroom, {picture});
                                          }});
    });
}

void UIWardrobeShareWindow::SystemShare(const std::string& source) {
    // The source is captured by value, as the callback may run after this method has returned.
    WithPicture([source](const std::string& picture) {
        NativeShareController::Get()->SystemShare(picture);
        HttpMsgReq::SendHandleShare(source);
        TATools::SendWardrobeShare(source);
    });
}

void UIWardrobeShareWindow::OnClickInstagramBtn() {
    SystemShare("wardrobe_instagrm");
}

void UIWardrobeShareWindow::OnClickTwitterBtn() {
    SystemShare("wardrobe_twitter");
}

// The host answers a Facebook share itself, and that answer is reported.
void UIWardrobeShareWindow::OnClickFacebookBtn() {
    WithPicture([](const std::string& picture) { NativeShareController::Get()->SharePhotoToFacebook(picture); });
}

void UIWardrobeShareWindow::OnClickSaveBtn() {
    WithPicture([](const std::string& picture) {
        // Saving is reported to TATools only; unlike SystemShare it sends no share request to the
        // server.
        NativeShareController::Get()->SavePhotoToPhotoAlbum(picture);
        TATools::SendWardrobeShare("wardrobe_save");
    });
}

// The picture flies back into the button it came from while the closing clip shrinks it.
void UIWardrobeShareWindow::OnClickCloseBtn() {
    // Further taps during the flight are ignored, so the tween and the clip are not restarted.
    if (mClosing) return;
    mClosing = true;
    Vec3 target{};
    if (mShareBtn && photoFrame_Animation->Parent()) {
        // The button and the frame can have different parents, so the button's origin goes to
        // world space and then into the space of the frame's parent, where the tween's target is
        // measured. Without a button the target stays zero, the frame's resting place.
        const Vec2 local = photoFrame_Animation->Parent()->ToLocal(mShareBtn->ToWorld({0, 0}));
        target = {local.x, local.y, 0};
    }
    Tweens::Kill(photoFrame_Animation);
    Tweens::Move(photoFrame_Animation, target, FlightSeconds).Ease(EEase::InSine);
    uiAnimation->Play("anim_fenxiang_out");
}

void UIWardrobeShareWindow::OnClipFinished(const std::string& name) {
    // The opening clip raises this event too, and must not hide the window.
    if (name == "anim_fenxiang_out") OnOutAnimationFinished();
}

void UIWardrobeShareWindow::OnOutAnimationFinished() {
    Hide();
    // The picture is released only after hiding, so it stays visible throughout the flight. A
    // share still waiting for its JPEG holds its own reference.
    rImgPhoto->SetTexture(nullptr);
    mShareTexture = nullptr;
    mClosing = false;
}

void UIWardrobePhotoWindow::ShowWindow(Shared<Texture> texture) {
    CompletePendingHide();
    Show();
    // The height is read before the move below empties the pointer. A null texture counts as 0 and
    // ends in the second branch with sizes of zero height.
    const float height = texture ? float(texture->Height()) : 0;
    rImgPhoto->SetTexture(std::move(texture));
    const float screenHeight = UI::SCREEN_HEIGHT, screenWidth = UI::SCREEN_WIDTH;
    if (screenHeight < height) {
        // On a 1080 by 1920 screen a texture 2400 high gives 0.8, so the photo is 691.2 by 1536
        // and the frame 699.84 by 1555.2. The texture's own width is never read: the picture is
        // taken to be as wide as the screen.
        const float fit = screenHeight / height;
        SetSize(rectMask, fit * screenWidth * mScale, screenHeight * mScale);
        SetSize(rImgPhoto->GetNode(), fit * screenWidth * mScale, screenHeight * mScale);
        SetSize(rectImgFrame, fit * screenWidth * mFrameScale, screenHeight * mFrameScale);
    } else {
        // A texture no higher than the screen keeps its height before scaling: 1500 on a 1080 wide
        // screen gives a photo of 864 by 1200.
        SetSize(rectMask, screenWidth * mScale, height * mScale);
        SetSize(rImgPhoto->GetNode(), screenWidth * mScale, height * mScale);
        SetSize(rectImgFrame, screenWidth * mFrameScale, height * mFrameScale);
    }
}

void UIWardrobePhotoWindow::OnClickCloseBtn() {
    Hide();
}

} // namespace Zandrel
