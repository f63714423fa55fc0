#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

/// Asks before the whole outfit comes off, with a tick that stops the question for the rest of the run.
class UIWardrobeClearTipsWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> onConfirm);
    void OnClickConfirm();
    void OnClickCancel();
    void OnToggleChange(bool ticked);

protected:
    void OnCreated() override;

private:
    Ref<Label> txtDontShowTips;
    Ref<Toggle> toggleDontShow;
    Ref<Button> btnConfirm, btnCancel;
    FIELDS(UIWardrobeClearTipsWindow, txtDontShowTips, toggleDontShow, btnConfirm, btnCancel)

    Action<> mOnConfirm;
};

} // namespace Zandrel
