#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigInfull;

/// One top-up product with its package, reward and bonus pictures. The hide callback hears 1 once it was bought.
class UIInfullPackageWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<ConfigInfull>& config, Action<int> hideCallBack);
    /// Nothing without a top-up row of that id.
    void ShowWindow(int payId, Action<int> hideCallBack);
    void OnClickBuy();
    void OnClickCancel();
    void Hide() override;

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Ref<Label> txtPrice, txtDesc;
    Ref<Image> imgPkg, imgReward, imgBonus;
    Ref<Button> btnBuy;
    FIELDS(UIInfullPackageWindow, txtPrice, txtDesc, imgPkg, imgReward, imgBonus, btnBuy)

    Shared<ConfigInfull> m_infullConfig;
    Action<int> m_hideCallBack;
    int m_iInfullResult = 0;
};

} // namespace Zandrel
