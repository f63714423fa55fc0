#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// What a bought bank paid out. Closing it flies the diamonds to the balance.
class UIDiamondBankRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(const std::string& awardStr, int propTime);
    void OnClickConfirmButton();
    void Hide() override;

protected:
    void OnCreated() override;

private:
    Ref<Label> txtCount;
    Ref<Node> effect;
    Ref<Button> btnConfirm;
    FIELDS(UIDiamondBankRewardWindow, txtCount, effect, btnConfirm)

    std::string m_sAwardStr;
    int m_iPropTime = 0;
};

} // namespace Zandrel
