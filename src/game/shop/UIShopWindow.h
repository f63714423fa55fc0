#pragma once

#include "game/shop/EVipSourceType.h"
#include "game/shop/shops/UIShopPage.h"

namespace Engine {
class Button;
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigInfull;
class UIShopItem_New;
class UITopPanel;

/// The shop of diamonds and tickets for real money, over the lobby or a book.
class UIShopWindow : public UIShopPage {
public:
    /// `callback` runs after every hide, `backCallBack` after the back button closed it.
    void ShowWindow(Action<> callback, EVipSourceType sourceType, Action<> showCompleteCallBack = {},
                    bool isShowTopAnim = true, Action<> backCallBack = {});
    void OnClickBuyVip();
    /// The free module's video: as a tap on the free-diamond row.
    void OnClickVideoDiamond();
    void OnClickTapjoy();
    /// The free-diamond row mirrors its state on the free module's video button.
    void RefreshVideoDiamond(bool enable, const std::string& text);

protected:
    void OnCreated() override;
    UITopPanel& TopPanel() override { return *uiTopPanel; }
    void PlayElementAnim(Action<> done) override;
    void ReportVisit() override;

private:
    /// Readies the entry: the blocks 300 below where they rest, the VIP box out to the right and clear.
    void InitElementAnim();
    void DelayShowEffStar();
    /// The header and the body of the diamond, free and ticket modules, in the order they rise.
    List<Ref<Node>> AnimatedBlocks() const;
    void SplitRows();
    void MakeItems(const List<Shared<ConfigInfull>>& rows, const Ref<Node>& content);
    void OnFrame() override;
    /// The buy button for a player who is not a VIP, else the time left.
    void UpdateVipRemainTimeShow();

    Ref<UITopPanel> uiTopPanel;
    Ref<Node> diamondContent, ticketContent, shopItem;
    Ref<Button> btnBuyVip, btnVipTime;
    Ref<Label> txtVipTime, txtVipDiamond, txtVipNote;
    Ref<Node> freeModule, objTapjoy;
    Ref<Button> btnVideoDiamond, btnTapjoy;
    Ref<Label> txtVideoDiamond, txtFreeDiamond;
    Ref<Node> diamondModule, ticketModule, freeContent;
    Ref<Node> rectDiamondTop, rectDiamondContent, rectFreeTop, rectTicketTop, scrContent, topBg;
    Ref<Group> vipInfoContent, imgVipBg;
    Ref<Node> objEffStar, objEffBtnGlow;
    FIELDS(UIShopWindow, uiTopPanel, diamondContent, ticketContent, shopItem, btnBuyVip, btnVipTime, txtVipTime,
           txtVipDiamond, txtVipNote, freeModule, objTapjoy, btnVideoDiamond, btnTapjoy, txtVideoDiamond,
           txtFreeDiamond, diamondModule, ticketModule, freeContent, rectDiamondTop, rectDiamondContent, rectFreeTop,
           rectTicketTop, scrContent, topBg, vipInfoContent, imgVipBg, objEffStar, objEffBtnGlow)

    float m_fUpdateTime = 0;

    List<Shared<ConfigInfull>> listDiamond, listTicket;
    bool isInit = false;
};

/// One row of the shop: what it gives, any first-purchase bonus, and its price.
class UIShopItem_New : public Component {
public:
    void Init(const Shared<ConfigInfull>& config, Action<> paySuccessCB);
    void RefreshUI(const Shared<ConfigInfull>& config);
    /// A free row: whether its video may be watched now, after a cool-down, or not today.
    void RefreshFreeTxtShow();
    /// Buys a paid row; plays a free row's video when it is ready.
    void OnClickBuy();
    void PayResultCallBack(int result);
    bool IsFreeRow() const;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Image> imgIcon;
    Ref<Node> objExtra, imgFree;
    Ref<Label> txtPrice, txtCount, txtExtra, txtFree;
    Ref<Button> btnBuy, btnFree;
    FIELDS(UIShopItem_New, imgIcon, objExtra, imgFree, txtPrice, txtCount, txtExtra, txtFree, btnBuy, btnFree)

    Shared<ConfigInfull> m_config;
    Action<> paySuccessCB;
    /// The shop that holds the row, found when the row is bound; a free-diamond row mirrors its state there.
    Ref<UIShopWindow> winShop;
    int m_frames = 0;
};

} // namespace Zandrel
