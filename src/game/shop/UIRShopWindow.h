#pragma once

#include "game/shop/EShopShort.h"
#include "game/shop/EVipSourceType.h"
#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Button;
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigRMoneyShop;
class UIRShopItem_New;
class UITopPanel;

/// A row's picture of this prop.
Shared<Sprite> RowIcon(int propId);

/// The shop of what R coins buy: a list for players who are not VIPs, and a list that only VIPs may take from.
class UIRShopWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    void RedrawBalances() override;
    Ref<Node> FlyTargetOf(int propId) override;
    Routine CountUp(int propId, int addCount, int startNum) override;
    /// `shortType` is not used; the rest as for the diamond shop.
    void ShowWindow(EShopShort shortType, Action<> callback, EVipSourceType sourceType,
                    Action<> showCompleteCallBack = {}, bool isShowTopAnim = true, Action<> backCallBack = {});
    /// Redraws the rows and the lists.
    void RefreshUI();
    void Hide() override;
    void HandleEscape() override;
    void OnClickDiamond();
    void OnClickExchange();
    void OnClickBackButton();

protected:
    void OnCreated() override;
    void OnShowTweenComplete() override;
    void OnFrame() override;

private:
    void BackAction();

    Ref<UITopPanel> uiTopPanel;
    Ref<Node> rShopItem, nonVipContent, vipContent, objNonVip;
    Ref<Button> btnExchange, btnDiamondShop;
    FIELDS(UIRShopWindow, uiTopPanel, rShopItem, nonVipContent, vipContent, objNonVip, btnExchange, btnDiamondShop)

    Action<> m_callback, m_showCompleteCallBack, m_backCallBack;
    EVipSourceType m_source = EVipSourceType::Normal;
    bool m_bIsShowTopAnim = true;
    List<Ref<UIRShopItem_New>> m_listItem;
    float m_fDeltaSecondTime = 0;
};

/// One row of the R-coin shop: what it gives, its price, its limit and whether any is left.
class UIRShopItem_New : public Component {
public:
    static constexpr int Unlimited = 0x7fffffff;

    void Init(const Shared<ConfigRMoneyShop>& config);
    void RefreshUI();
    /// Once a second: the sold state.
    void UpdateShow();
    int GetRemainCount() const;
    bool HaveRemainCount() const { return GetRemainCount() > 0; }
    /// The label of a counted limit; empty for the others.
    std::string GetCountLimitStr() const;
    void OnClickItem();

    Shared<ConfigRMoneyShop> m_config;

private:
    void OnCreated() override;
    bool IsDimmed() const;

    Ref<Image> imgIcon;
    Ref<Label> txtPrice, txtCount, txtName, txtRemain, txtOrigin;
    Ref<Node> imgSoldout, objDiscount;
    Ref<Label> txtDiscount;
    Ref<Group> canvasGroup;
    Ref<Button> btnItem;
    FIELDS(UIRShopItem_New, imgIcon, txtPrice, txtCount, txtName, txtRemain, txtOrigin, imgSoldout, objDiscount,
           txtDiscount, canvasGroup, btnItem)

    List<int> m_limitData;
};

} // namespace Zandrel
