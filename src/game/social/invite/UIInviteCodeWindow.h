#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

/// Takes a friend's invite code and sends it as typed; the service decides it. An accepted code's rewards come in
/// the shared reward window and this window goes; a refused one is told in an alert, and the window stays for
/// another try.
class UIInviteCodeWindow : public UIPopupWindow {
public:
    /// Right after showing: the entry's dot goes for good.
    void Refresh();
    void OnOkClick();
    void OnCloseClick();

protected:
    void OnCreated() override;

private:
    Ref<Label> titleText, enterText, submitBtnText;
    Ref<Input> codeInput;
    Ref<Button> submitBtn, closeBtn;
    FIELDS(UIInviteCodeWindow, titleText, enterText, submitBtnText, codeInput, submitBtn, closeBtn)
};

} // namespace Zandrel
