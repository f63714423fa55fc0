#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

/// Asks before the golden pass is used on a book that is not finished in the player's language.
class UIUniversalDPAlertWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> confirmAction, Action<> cancelAction);
    void OnClickConfirm();
    void OnClickCancel();

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Ref<Button> btnConfirm, btnCancel;
    FIELDS(UIUniversalDPAlertWindow, btnConfirm, btnCancel)

    Action<> m_confirm, m_cancel;
};

} // namespace Zandrel
