#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// The older diamond card's window: what the card gives and how long it runs. It sells nothing.
class UIDiamondCardWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<int> hideCallback);
    void Show() override;
    void Hide() override;
    void SetExpireTime();
    void OnClickBuyButton();
    void OnClickCloseButton();
    void PayResultCallBack(int result);

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    void InitShow();

    Ref<Node> ExpireTimePanel;
    Ref<Label> txtLeftDay, txtCost, txtImediateRewardCount;
    Ref<Button> btnBuy;
    FIELDS(UIDiamondCardWindow, ExpireTimePanel, txtLeftDay, txtCost, txtImediateRewardCount, btnBuy)

    Action<int> m_hideCallback;
    bool m_bFirstInit = true;
};

} // namespace Zandrel
