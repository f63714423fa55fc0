#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Input;
} // namespace Engine

namespace Zandrel {

/// Takes a redeem code, typed or pasted, and sends it as typed; the service decides it, and an accepted code's
/// rewards come in the shared reward window. Two links lead to the pages where codes are published.
class UIExchangeCodeWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnClickPaste();
    void OnClickRedeem();
    void OnClickCancel();
    void OnClickFb();
    void OnClickIns();
    void ExchangeCodeRes(const std::string& awardStr, int propTime);

protected:
    void OnCreated() override;

private:
    Ref<Input> inputCode;
    Ref<Button> btnPaste, btnRedeem, btnCancel, btnFb, btnIns;
    FIELDS(UIExchangeCodeWindow, inputCode, btnPaste, btnRedeem, btnCancel, btnFb, btnIns)
};

} // namespace Zandrel
