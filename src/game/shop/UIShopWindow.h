#pragma once

#include "game/shop/EVipSourceType.h"
#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigInfull;
class UIShopItem_New;
class UITopPanel;

/// The shop of diamonds and tickets for real money, over the lobby or a book.
class UIShopWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    void RedrawBalances() override;
    Ref<Node> FlyTargetOf(int propId) override;
    Routine CountUp(int propId, int addCount, int startNum) override;
    /// `callback` runs after every hide, `backCallBack` after the back button closed it.
    void ShowWindow(Action<> callback, EVipSourceType sourceType, Action<> showCompleteCallBack = {},
                    bool isShowTopAnim = true, Action<> backCallBack = {});
    void Hide() override;
    void HandleEscape() override;
    void OnClickBackButton();
    void OnClickBuyVip();

protected:
    void OnCreated() override;
    void OnShowTweenComplete() override;

private:
    void SplitRows();
    void MakeItems(const List<Shared<ConfigInfull>>& rows, const Ref<Node>& content);
    void BackAction();
    void OnFrame() override;
    /// The buy button for a player who is not a VIP, else the time left.
    void UpdateVipRemainTimeShow();

    Ref<UITopPanel> uiTopPanel;
    Ref<Node> diamondContent, ticketContent, shopItem;
    Ref<Button> btnBuyVip, btnVipTime;
    Ref<Label> txtVipTime, txtVipDiamond, txtVipNote;
    FIELDS(UIShopWindow, uiTopPanel, diamondContent, ticketContent, shopItem, btnBuyVip, btnVipTime, txtVipTime,
           txtVipDiamond, txtVipNote)

    float m_fUpdateTime = 0;

    EVipSourceType m_source = EVipSourceType::Normal;
    Action<> closeCB, m_showCompleteCallBack, m_backCallBack;
    List<Shared<ConfigInfull>> listDiamond, listTicket;
    bool isInit = false;
    bool m_bIsShowTopAnim = true;
};

/// One row of the shop: what it gives, any first-purchase bonus, and its price.
class UIShopItem_New : public Component {
public:
    void Init(const Shared<ConfigInfull>& config, Action<> paySuccessCB);
    void RefreshUI(const Shared<ConfigInfull>& config);
    void OnClickBuy();
    void PayResultCallBack(int result);

private:
    void OnCreated() override;

    Ref<Image> imgIcon;
    Ref<Node> objExtra, imgFree;
    Ref<Label> txtPrice, txtCount, txtExtra;
    Ref<Button> btnBuy;
    FIELDS(UIShopItem_New, imgIcon, objExtra, imgFree, txtPrice, txtCount, txtExtra, btnBuy)

    Shared<ConfigInfull> m_config;
    Action<> paySuccessCB;
};

} // namespace Zandrel
