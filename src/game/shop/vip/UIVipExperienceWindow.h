#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// The free VIP trial: what it brings, and the button that claims it from the service.
class UIVipExperienceWindow : public UIPopupWindow {
public:
    static constexpr float EN_FONT_SIZE = 34, MUL_FONT_SIZE = 30;
    static constexpr int PopupId = 3001;

    /// `action` runs when the window hides.
    void ShowWindow(Action<> action = {});
    void OnClickConfirmButton();
    /// The service granted the trial: the reward shows, and closing it closes this window.
    void HandleGetFreeVipRes(const std::string& awardStr, int propTime);
    void HidePopup() override;

protected:
    void OnCreated() override;

private:
    void SetFontSize();

    List<Ref<Label>> txtDesciptions;
    Ref<Node> imgBg;
    Ref<Button> btnConfirm;
    FIELDS(UIVipExperienceWindow, txtDesciptions, imgBg, btnConfirm)

    Action<> action;
};

} // namespace Zandrel
