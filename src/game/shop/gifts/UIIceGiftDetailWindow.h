#pragma once

#include "game/shop/gifts/UIGiftDetailWindowBase.h"

namespace Zandrel {

/// The ice-break gift's pack of the current stage, with the time left of that stage; under the older model, the single
/// limit gift. It hides by itself when the offer ends. The hide callback runs once the window has gone.
class UIIceGiftDetailWindow : public UIGiftDetailWindowBase {
public:
    void ShowWindow(EGiftSourceType giftSource, Action<> hideCallBack = {}, Action<> closeCallBack = {});
    /// Fills the window from the offer as it stands.
    void RefreshPanel();
    void HidePopup() override;

protected:
    void OnFrame() override;

private:
    void OnClickBuy() override;
    std::string TimeText() const;

    Ref<Label> diamondTxt2, ticketTxt2, txtTitle;
    Ref<Node> Ice_gift, panelGift;
    FIELDS(UIIceGiftDetailWindow, diamondTxt2, ticketTxt2, txtTitle, Ice_gift, panelGift)
};

} // namespace Zandrel
