#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// Changes diamonds into R coins at the rate the service gave.
class UIRShopExchangeWindow : public UIPopupWindow {
public:
    void Show() override;
    void OnClickLess();
    void OnClickMore();
    void OnClickConfirm();

protected:
    void OnCreated() override;

private:
    void Redraw();

    Ref<Label> txtDiamond, txtRCoin, txtRate;
    Ref<Button> btnLess, btnMore, btnConfirm;
    FIELDS(UIRShopExchangeWindow, txtDiamond, txtRCoin, txtRate, btnLess, btnMore, btnConfirm)

    int m_diamonds = 1;
};

} // namespace Zandrel
