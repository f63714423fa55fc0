#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// The currency that a wardrobe purchase lacks; the prop id of it.
enum class WardrobeNotEnough { Diamonds = 1, RCoins = 3 };

/// Tells the player that a purchase lacks diamonds or R coins. For diamonds it offers to pay with cloth passes, when
/// the player holds enough of them, and to visit the diamond shop; for R coins it only informs.
class UIWardrobeNotEnoughWindow : public UIPopupWindow {
public:
    /// Shows the window; nothing when there is no window manager.
    static void Open(WardrobeNotEnough currency, int consumeNum, int needNum, int passes, Action<> useClothPassAction);

    void ShowWindow(int propType, int consumeNum, int needNum, int passes, Action<> useClothPassAction);
    void Show() override;

protected:
    void OnCreated() override;

private:
    void DecideButtons();
    void OnClickUseTicketBtn();
    void OnClickGoShopBtn();
    void OnBackFromShop();
    void OnClickCancelBtn();

    Ref<UIPropIcon> imgPropIcon, imgClothTicket;
    Ref<Label> textDiamondAmount, txtTicketName, txtClothTicket;
    Ref<Button> btnUseTicket, btnGoShop, btnCancel;
    FIELDS(UIWardrobeNotEnoughWindow, imgPropIcon, imgClothTicket, textDiamondAmount, txtTicketName, txtClothTicket,
           btnUseTicket, btnGoShop, btnCancel)

    int mPropType = 0;
    int mConsumeNum = 0;
    int mPropNum = 0;
    int mNeedTicketCount = 0;
    Action<> mUseClothPassAction;
};

} // namespace Zandrel
