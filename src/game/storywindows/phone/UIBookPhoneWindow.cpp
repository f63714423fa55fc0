/*
 * Runs the taps and replies that the phone windows share. AddOption adds a reply, opens the bottom
 * panel and stops taps; HideOption undoes all three. A tap reaches the current command manager's
 * Continue only when the derived window's TapsEnabled agrees.
 */
#include "game/storywindows/phone/UIBookPhoneWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/storywindows/choices/UIPayFrameWindow.h"

namespace Zandrel {

void UIBookPhoneWindow::PreparePhone() {
    replyTemplate->SetActive(false);
    bottom->SetActive(false);
    payFrame->GetNode()->SetActive(false);
    role->SetActive(false);
    AttachPhoneRoleCamera(role);
    clickEvent->onClick.Add(this, &UIBookPhoneWindow::OnClick);
    bgClickEvent->onClick.Add(this, &UIBookPhoneWindow::OnClick);
}

void UIBookPhoneWindow::AddOption(const Shared<BookScriptCmd_SelectBranchOption>& cmd) {
    mOptionItems.Add(replyTemplate, Buttons, payFrame, cmd, {this, &UIBookPhoneWindow::PropChangeCallBack});
    UpdateBottomHeight(true);
    EnableTaps(false);
}

void UIBookPhoneWindow::PropChangeCallBack() {
    mOptionItems.Reprice(payFrame, {this, &UIBookPhoneWindow::PropChangeCallBack});
}

void UIBookPhoneWindow::HideOption() {
    mOptionItems.Clear(payFrame);
    UpdateBottomHeight(false);
    EnableTaps(true);
}

// Reads the bottom node's own active flag, so a derived UpdateBottomHeight must switch that node;
// otherwise CanClick would turn taps back on in the middle of a choice.
bool UIBookPhoneWindow::RepliesOpen() const {
    return bottom->IsActiveSelf();
}

void UIBookPhoneWindow::EnableTaps(bool enabled) {
    clickEvent->SetInteractable(enabled);
    bgClickEvent->SetInteractable(enabled);
}

void UIBookPhoneWindow::CanClick() {
    if (!RepliesOpen()) EnableTaps(true);
}

void UIBookPhoneWindow::OnClick() {
    if (!TapsEnabled()) return;
    if (const auto cmds = BookScriptCmdMgr::Current()) cmds->Continue();
}

} // namespace Zandrel
