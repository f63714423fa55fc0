/*
 * Runs a phone call on two boards, one for the other party and one for the player. `SetPhoneData`
 * prepares the caller and, for a video call, an actor; each `SetProperty` then shows the speaker's
 * board, writes the line to both and starts the typing. Taps are turned off before the typing, and
 * `OnTyped` calls `CanClick` when it ends. Positions that move during the call are computed from
 * rest values taken at creation.
 */
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"

namespace Zandrel {
namespace {

constexpr std::string_view TypeWriter = "TypeWriter";

} // namespace

REGISTER_COMPONENT(UIBookPhoneTalkWindow)

void UIBookPhoneTalkWindow::OnCreated() {
    UIWindow::OnCreated();
    windowType = EWindowType::PhoneTalk;
    PreparePhone();
    // Both rest heights must be read before anything moves the nodes, since `SetDownAnchorPos` and
    // `UpdateBottomHeight` compute from them.
    mInitPosY = nodeDown->LocalPosition().y;
    m_dialogRestY = dialog->LocalPosition().y;
    // Subscribing once here is enough for every later line, and `GetOrAdd` guarantees the
    // animation that `SetProperty` and `StopShowAnim` fetch with a plain `Get`.
    for (const Ref<Label>& board : {upText, downText})
        board->GetNode()->GetOrAdd<TextAnimation>()->onFinished.Add(this, &UIBookPhoneTalkWindow::OnTyped);
}

void UIBookPhoneTalkWindow::OnStarted() {
    UIWindow::OnStarted();
    // Only an upper limit: a scale of 1.3 is brought down to 1.12, while 1.0 stays as it is.
    if (phone_call->LocalScale().x > MaxScale) phone_call->SetLocalScale({MaxScale, MaxScale, 1});
}

void UIBookPhoneTalkWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    SetPhoneRoleCamera(true);
}

void UIBookPhoneTalkWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    // A voice call loads no actor, so there may be none to hide.
    if (curActor) curActor->SetVisible(false, false);
    SetPhoneRoleCamera(false);
}

void UIBookPhoneTalkWindow::SetPhoneData(const std::string& roleName, const std::string& sceneName,
                                         const std::string& sex) {
    mRoleName = roleName;
    mSceneName = sceneName;
    // The scene name alone decides the kind of call: an empty one means voice, and then no actor
    // is loaded.
    callType = sceneName.empty() ? EPhoneCallType::Voice : EPhoneCallType::Video;
    std::string shown = PhoneRoleName(roleName);
    const auto reader = BookReaderMgr::Get();
    // Outside static role books the nickname of the live actor overrides the one from the story
    // data. If neither exists, the role's own name remains from `PhoneRoleName`.
    if (reader && !reader->IsStaticRoleBook() && reader->roleMgr)
        if (const Ref<Actor> actor = reader->roleMgr->FindRole(roleName); actor && !actor->nickName.empty())
            shown = actor->nickName;
    mRoleNameText->SetText(shown);
    ShowPhoneFace(iconFace, roleName, sex);
    if (callType == EPhoneCallType::Video) InitRole(roleName);
    SetPhoneCallling();
}

void UIBookPhoneTalkWindow::InitRole(const std::string& roleName) {
    const auto reader = BookReaderMgr::Get();
    if (reader && reader->roleMgr) curActor = reader->roleMgr->LoadPhoneActor(roleName);
}

void UIBookPhoneTalkWindow::SetPhoneCallling() {
    top->SetActive(true);
    calling1->SetActive(true);
}

void UIBookPhoneTalkWindow::SetVoicePhone() {
    calling1->SetActive(false);
}

void UIBookPhoneTalkWindow::SetVideoPhone() {}

void UIBookPhoneTalkWindow::SetVideoPhoneImmediate() {}

void UIBookPhoneTalkWindow::SetProperty(EDialog dialogType, const std::string& roleName, const std::string& msg,
                                        float speed, EFaceExpress faceExpress) {
    mSpeed = speed;
    const bool isMain = IsPhoneMainRole(roleName);
    nodeUp->SetActive(!isMain);
    nodeDown->SetActive(isMain);
    calling1->SetActive(false);
    if (!isMain && curActor) curActor->PlayAnimation(faceExpress, false, false);
    std::string text = msg;
    // Names are filled in before the length is measured below, so the pace fits the text that is
    // really shown.
    TokenMatch::ReplaceRoleName(text);
    // Has to come before `Play`, because the end of the typing is what leads to `CanClick`.
    EnableTaps(false);
    // `SetContent` works on `mCurDialog`, so that is set first on each pass. The order matters
    // too: for the player's line both passes write `mOptionHeight`, and the lower board must come
    // last for its measure to remain.
    for (const Ref<Label>& board : {upText, downText}) {
        mCurDialog = board;
        SetContent(text, isMain, roleName);
        isShowAnimationPlaying = true;
        // `Play` takes a speed while the factor is a time per character, hence the inverse: 40
        // characters give a factor of 2 and a speed of 0.5. The length is counted in UTF-16 units,
        // since UTF-8 bytes would count an accented letter more than once.
        board->GetNode()->Get<TextAnimation>()->Play(TypeWriter,
                                                     1 / PhoneTypingFactor(mSpeed, int(Strings::ToUtf16(text).size())));
    }
}

void UIBookPhoneTalkWindow::SetContent(const std::string& msg, bool isMain, const std::string& roleName) {
    if (!mCurDialog) return;
    mCurDialog->SetText(msg);
    (mCurDialog == upText ? upName : downName)->SetText(PhoneRoleName(roleName));
    const Ref<Node> board = mCurDialog->GetNode()->Parent();
    // The label's height is only right for the new text after this rebuild, so it can't be read
    // earlier.
    Layout::RebuildNow(board);
    const float preferred = mCurDialog->GetNode()->Size().y;
    // A text 120 high is raised to the minimum of 186 and gives a board of 266; one of 300 gives
    // 380. A height of 0 leaves the board's size alone.
    if (preferred > 0) board->SetSizeDelta({board->SizeDelta().x, std::max(preferred, MinBoardHeight) + BoardPadding});
    if (isMain) {
        // Uses the board height set just above: a board at 900 that is 266 high leaves 900 - 266 -
        // 70 = 564.
        mOptionHeight = board->LocalPosition().y - board->SizeDelta().y - OptionGap;
        ShowPhoneFace(selfIconFace, roleName, "female");
    } else {
        mOptionHeight = OtherOptionHeight;
    }
}

void UIBookPhoneTalkWindow::OnTyped(const std::string&) {
    isShowAnimationPlaying = false;
    CanClick();
}

// Stops both boards, as both type the same line, and returns true if at least one was still
// typing.
bool UIBookPhoneTalkWindow::StopShowAnim() {
    bool stopped = false;
    for (const Ref<Label>& board : {upText, downText}) {
        const Ref<TextAnimation> typing = board->GetNode()->Get<TextAnimation>();
        if (!typing->IsPlaying()) continue;
        typing->StopAll(true);
        stopped = true;
    }
    return stopped;
}

bool UIBookPhoneTalkWindow::IsShowAnimationPlaying() {
    return isShowAnimationPlaying;
}

std::string UIBookPhoneTalkWindow::ShownText() const {
    return (nodeDown->IsActiveSelf() ? downText : upText)->Text();
}

// The dialog's height is set from its rest height, not from where it stands, so opening twice
// doesn't raise it twice: a rest of -300 gives -220 both times, and closing returns to -300.
void UIBookPhoneTalkWindow::UpdateBottomHeight(bool open) {
    if (open) Layout::RebuildNow(Buttons);
    const Vec3 buttons = Buttons->LocalPosition();
    Buttons->SetLocalPosition({buttons.x, InitPosY, buttons.z});
    const Vec3 at = dialog->LocalPosition();
    dialog->SetLocalPosition({at.x, open ? m_dialogRestY + InitPosY : m_dialogRestY, at.z});
    bottom->SetActive(open);
}

bool UIBookPhoneTalkWindow::TapsEnabled() const {
    return clickEvent->IsInteractable();
}

void UIBookPhoneTalkWindow::ShowThinkRole() {
    ShowPhoneThinkRole(role, showThinkRole);
}

void UIBookPhoneTalkWindow::HideThinkRole() {
    HidePhoneThinkRole(role, showThinkRole, UIBookPhoneTextWindow::showThinkRole);
}

// Also counted from the stored height, so repeated calls don't add up: a rest of -500 becomes -400
// with `hasProp` and -500 again without.
void UIBookPhoneTalkWindow::SetDownAnchorPos(bool hasProp) {
    const Vec3 at = nodeDown->LocalPosition();
    nodeDown->SetLocalPosition({at.x, hasProp ? mInitPosY + DownLift : mInitPosY, at.z});
}

} // namespace Zandrel
