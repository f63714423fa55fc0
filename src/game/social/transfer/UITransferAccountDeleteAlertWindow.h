#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The transfer's own two-button question. The texts are shown as given, not looked up; either callback may be
/// none. Cancel, the cross and the back key all run the cancel callback.
class UITransferAccountDeleteAlertWindow : public UIPopupWindow {
public:
    void ShowWindow(const std::string& title, const std::string& content, Action<> confirmAction,
                    Action<> cancelAction);
    void HandleEscape() override { OnClickCancel(); }
    void OnClickClose() override { OnClickCancel(); }
    void OnClickConfirm();
    void OnClickCancel();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtTitle, txtContent;
    Ref<Button> btnConfirm, btnCancel;
    FIELDS(UITransferAccountDeleteAlertWindow, txtTitle, txtContent, btnConfirm, btnCancel)

    Action<> m_ConfirmAction;
    Action<> m_CancelAction;
};

} // namespace Zandrel
