#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// A VIP's diamonds of the day, claimed once a UTC day, and the time left. Once the VIP has ended it closes, and
/// opens the VIP page for a player to whom VIP is sold.
class UIVipPassRewardWindow : public UIPopupWindow {
public:
    static constexpr int PopupId = 3002;
    /// A VIP who never bought VIP is reminded within this many seconds of the end.
    static constexpr int LastDaySeconds = 86399;

    void ShowWindow(Action<> hideCallBack = {});
    void Show() override;
    void OnClickGetReward();
    /// The service granted the day's diamonds.
    void MonthCardGetAwardRes(const std::string& awardStr, int propTime);
    void UpdateVipRemainTimeShow();
    void HidePopup() override;
    /// A VIP who has never paid for VIP, and whose VIP ends within a day.
    static bool ShouldRemindOfEnd();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnRewardClosed();

    Ref<Label> txtReward, txtExpires;
    Ref<Button> btnClaim;
    FIELDS(UIVipPassRewardWindow, txtReward, txtExpires, btnClaim)

    float m_fDeltaSecondTime = 0;
    Action<> m_hideCallBack;
};

} // namespace Zandrel
