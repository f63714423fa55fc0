/*
 * Runs a text chat in which each message becomes a bubble cloned from the left or right template.
 * A bubble fades its text in and reports to the window through `UIBookPhoneFunc` when done; the
 * window then scrolls again and, after a delay, calls `CanClick`. `SetProperty` must come before
 * the messages, because it removes the old bubbles and stores the contact whose face the left ones
 * wear. While shown, the window is registered with the script commands as the current chat.
 */
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/motion/Tweens.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookPhoneTextWindow)
REGISTER_COMPONENT(UIBookPhoneTextItem)

// A bubble

void UIBookPhoneTextItem::SetProperty(const std::string& msg, const std::string& roleName, const std::string& sex,
                                      UIBookPhoneFunc* func) {
    mDelegate = func;
    textMsg->SetText(msg);
    // An empty role name leaves the picture that came with the template, which is how the right
    // bubbles are made.
    if (!roleName.empty() && iconFace) ShowPhoneFace(iconFace, roleName, sex);
    // Laid out at once, so the window's scroll right after this call has the bubble's new height
    // to go by.
    Layout::RebuildNow(containerMiddle);
    Layout::RebuildNow(container);
    const Ref<TextAnimation> typing = textMsg->GetNode()->GetOrAdd<TextAnimation>();
    // Dropping the old subscription first keeps a single one when a bubble is filled again, so one
    // fade gives one report.
    typing->onFinished.RemoveAllOf(this);
    typing->onFinished.Add(this, &UIBookPhoneTextItem::OnTextAppearFinished);
    typing->Play("FadeIn");
}

// Serves one fade only: it unsubscribes, lays the bubble out again and only then has the window
// scroll, so the scroll goes by the final height. A bubble without a delegate just skips the
// report.
void UIBookPhoneTextItem::OnTextAppearFinished(const std::string&) {
    textMsg->GetNode()->Get<TextAnimation>()->onFinished.RemoveAllOf(this);
    Layout::RebuildNow(containerMiddle);
    Layout::RebuildNow(container);
    if (mDelegate) mDelegate->OnTriggerScroll();
}

std::string UIBookPhoneTextItem::Text() const {
    return textMsg->Text();
}

// The chat

void UIBookPhoneTextWindow::OnCreated() {
    UIWindow::OnCreated();
    windowType = EWindowType::PhoneText;
    PreparePhone();
    // The two items serve only as templates; `AddText` turns on the clones, not these.
    leftItem->GetNode()->SetActive(false);
    rightItem->GetNode()->SetActive(false);
}

void UIBookPhoneTextWindow::OnStarted() {
    UIWindow::OnStarted();
    if (chat->LocalScale().x > MaxScale) chat->SetLocalScale({MaxScale, MaxScale, 1});
}

void UIBookPhoneTextWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    leftItem->GetNode()->SetActive(false);
    rightItem->GetNode()->SetActive(false);
    SetPhoneRoleCamera(true);
    if (const auto cmds = BookScriptCmdMgr::Current()) cmds->curTextWindow = this;
}

void UIBookPhoneTextWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    SetPhoneRoleCamera(false);
    const auto cmds = BookScriptCmdMgr::Current();
    // Cleared only while it still points to this window, so that hiding an old chat doesn't
    // unregister another that has taken its place.
    if (cmds && cmds->curTextWindow == Ref<UIBookPhoneTextWindow>(this)) cmds->curTextWindow = {};
}

void UIBookPhoneTextWindow::SetProperty(const std::string& roleName, const std::string& sex) {
    mRoleName = roleName;
    mSex = sex;
    textName->SetText(PhoneRoleName(roleName));
    ShowPhoneFace(iconFace, roleName, sex);
    ClearAll();
    // The last conversation may have ended with taps off, and `ClearAll` has just cancelled the
    // delayed call that would have brought them back, so they are turned on directly.
    clickEvent->SetInteractable(true);
}

void UIBookPhoneTextWindow::AddText(const std::string& roleName, const std::string& msg) {
    std::string text = msg;
    TokenMatch::ReplaceRoleName(text);
    // The player's own message returns here and so doesn't turn taps off; the empty name and sex
    // keep the template's picture.
    if (IsPhoneMainRole(roleName)) return AddText(rightItem, text, "", "");
    // Whoever speaks, the left bubbles wear the contact's face.
    AddText(leftItem, text, mRoleName, mSex);
    EnableTaps(false);
}

void UIBookPhoneTextWindow::AddText(const Ref<UIBookPhoneTextItem>& itemTemplate, const std::string& msg,
                                    const std::string& roleName, const std::string& sex) {
    const auto bubble = itemTemplate->GetNode()->Clone(textSlot)->Get<UIBookPhoneTextItem>();
    bubble->GetNode()->SetAsLastSibling();
    // The template is hidden, so its clone is turned on before `SetProperty` lays it out and
    // starts the fade.
    bubble->GetNode()->SetActive(true);
    bubble->SetProperty(msg, roleName, sex, this);
    mItems.push_back(bubble);
    ScrollToNewest();
}

void UIBookPhoneTextWindow::ScrollToNewest() {
    // A scroll still running from the previous bubble would pull at the same position, so it is
    // ended first.
    Tweens::Kill(chatWindow);
    Tweens::ScrollY(chatWindow, 0, ScrollTime);
}

void UIBookPhoneTextWindow::OnTriggerScroll() {
    ScrollToNewest();
    // Each finished bubble restarts the wait: if two finish shortly after one another, `CanClick`
    // runs once, `TapDelay` after the second.
    m_canClick.Cancel();
    m_canClick = Delay::After(TapDelay, {this, &UIBookPhoneTextWindow::CanClick}, "CanClick");
}

void UIBookPhoneTextWindow::ClearAll() {
    UIWindow::Clear(mItems);
    // A tap left from the last conversation must not unlock this one.
    m_canClick.Cancel();
}

// The chat's lower edge rises by the measured height of the buttons, which is right only after the
// rebuild: buttons 240 high put it at `InitHeight` + 240. Closed, the height stays 0 and the edge
// returns to `InitHeight`, so repeated calls don't add up.
void UIBookPhoneTextWindow::UpdateBottomHeight(bool open) {
    float height = 0;
    if (open) {
        Layout::RebuildNow(Buttons);
        height = Buttons->Size().y;
    }
    const Vec3 at = Buttons->LocalPosition();
    Buttons->SetLocalPosition({at.x, InitPosY, at.z});
    const Vec2 offset = chatWindowRect->OffsetMin();
    chatWindowRect->SetOffsetMin({offset.x, InitHeight + height});
    bottom->SetActive(open);
}

float UIBookPhoneTextWindow::ChatBottom() const {
    return chatWindowRect->OffsetMin().y;
}

bool UIBookPhoneTextWindow::TapsEnabled() const {
    return clickEvent->IsInteractableSelf();
}

// The flag belongs to the class rather than to one window, so the call window can read it without
// having a chat at hand.
void UIBookPhoneTextWindow::ShowThinkRole() {
    ShowPhoneThinkRole(role, showThinkRole);
}

void UIBookPhoneTextWindow::HideThinkRole() {
    HidePhoneThinkRole(role, showThinkRole, UIBookPhoneTalkWindow::showThinkRole);
}

} // namespace Zandrel
