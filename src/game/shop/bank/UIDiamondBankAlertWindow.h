#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// The question before buying a bank that is not full yet.
class UIDiamondBankAlertWindow : public UIPopupWindow {
public:
    void ShowWindow(std::string_view titleKey, std::string_view contentKey, Action<> confirmAction,
                    Action<> cancelAction);
    void OnClickBuyButton();
    void OnClickCancelButton();
    /// The back key cancels.
    void HandleEscape() override;

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Ref<Label> txtTitle, txtContent;
    Ref<Button> btnBuy, btnCancel;
    FIELDS(UIDiamondBankAlertWindow, txtTitle, txtContent, btnBuy, btnCancel)

    Action<> m_confirmAction, m_cancelAction;
};

} // namespace Zandrel
