/*
 * Runs a yes-or-no question whose answer is a callback handed in by the caller. ShowWindow stores
 * the callback, confirming runs it once, and cancelling drops it. The tick takes effect at once
 * through WardrobeMgr, whichever button follows.
 */
#include "game/wardrobe/windows/UIWardrobeClearTipsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIWardrobeClearTipsWindow)

void UIWardrobeClearTipsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIWardrobeClearTipsWindow::OnClickConfirm);
    btnCancel->onClick.Add(this, &UIWardrobeClearTipsWindow::OnClickCancel);
    toggleDontShow->onValueChanged.Add(this, &UIWardrobeClearTipsWindow::OnToggleChange);
}

void UIWardrobeClearTipsWindow::ShowWindow(Action<> onConfirm) {
    CompletePendingHide();
    mOnConfirm = std::move(onConfirm);
    Show();
    // The tick is the reverse of the manager's flag, and it is set silently so that OnToggleChange
    // does not run.
    toggleDontShow->SetOnWithoutNotify(!WardrobeMgr::Get()->IsPopupClearShapeTips());
    txtDontShowTips->SetText("^text_wardrobe_clear_tips");
}

void UIWardrobeClearTipsWindow::OnClickConfirm() {
    Hide();
    // The member is emptied before the call, so a second click finds nothing to run and the
    // callback may open this window again with a new one.
    if (Action<> confirm = std::exchange(mOnConfirm, {})) confirm();
}

void UIWardrobeClearTipsWindow::OnClickCancel() {
    mOnConfirm = {};
    Hide();
}

// The question comes back with the next run: the flag lives in memory only.
void UIWardrobeClearTipsWindow::OnToggleChange(bool ticked) {
    WardrobeMgr::Get()->SetPopupClearShapeTips(!ticked);
}

} // namespace Zandrel
