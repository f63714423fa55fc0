#pragma once

#include "game/ads/adfree/AdFreeFly.h"
#include "game/ads/adfree/AdFreeOpenTypes.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Offers VIP, which ends the ads, after an ad or from the reading screen's entrance. Closing the day's last offer
/// that an ad brought leaves the entrance on the reading screen.
class UIAdFreeVipWindow : public UIPopupWindow {
public:
    void ShowWindow(EVipAdFreeOpenType type);
    void OnClickFindOutMoreBtn();
    void OnVipBack(int bought);
    void OnClickSeeMoreOptionsBtn();
    void OnClickCloseBtn();
    void OnClickClose() override { OnClickCloseBtn(); }

    bool mClickCloseBtn = false;
    EVipAdFreeOpenType mOpenType = EVipAdFreeOpenType::None;

protected:
    void OnCreated() override;

private:
    void NormalHide();
    /// Asks for the entrance when the button closed the day's last offer, and flies into it when it can.
    void CloseUI();
    void ResetUI();

    AdFreeFly m_fly;

    Ref<Node> content;
    Ref<Button> btnFindOutMore, btnSeeMore;
    Ref<Label> txtSeeMore;
    FIELDS(UIAdFreeVipWindow, content, btnFindOutMore, btnSeeMore, txtSeeMore)
};

} // namespace Zandrel
