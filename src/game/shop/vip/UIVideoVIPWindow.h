#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

/// Beside a video's reward: take the reward, or become a VIP. Once VIP is bought the VIP button claims.
class UIVideoVIPWindow : public UIPopupWindow {
public:
    static constexpr int PopupId = 3005;

    /// `claimAction` is what claiming does.
    void SetProperty(Action<> claimAction);
    void OnClaimBtnClick();
    void OnVipBtnClick();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnShowTweenComplete() override;

private:
    void OnVipPageHidden(int result);

    Ref<Button> btnClaim, btnVip;
    FIELDS(UIVideoVIPWindow, btnClaim, btnVip)

    Action<> mClaimDiamondAction;
};

} // namespace Zandrel
