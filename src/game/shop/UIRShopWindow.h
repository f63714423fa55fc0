#pragma once

#include "game/shop/EShopShort.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/shops/UIShopPage.h"

namespace Engine {
class Button;
class Group;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigRMoneyShop;
class UIRShopItem_New;
class UIShopBanners;
class UIPropIcon;
class UIShopLimitSpecialItem;
class UITopPanel;

/// The shop of what R coins buy: a list for players who are not VIPs, and a list that only VIPs may take from. Above
/// them stand the gift offers of the moment: the general gifts' strip and the entries of the ice-break, limit and
/// newer gifts.
class UIRShopWindow : public UIShopPage {
public:
    /// `shortType` is not used; the rest as for the diamond shop.
    void ShowWindow(EShopShort shortType, Action<> callback, EVipSourceType sourceType,
                    Action<> showCompleteCallBack = {}, bool isShowTopAnim = true, Action<> backCallBack = {});
    /// Redraws the rows and the lists.
    void RefreshUI();
    void OnClickDiamond();
    void OnClickExchange();
    /// The free R-coin video, when it may be watched now.
    void OnClickADFree();

protected:
    void OnCreated() override;
    void OnFrame() override;
    UITopPanel& TopPanel() override { return *uiTopPanel; }
    void PlayElementAnim(Action<> done) override;

private:
    /// Readies the entry: the lists' headers and rows 300 below where they rest, the two panels out to the right.
    void InitElementAnim();
    /// The headers and rows that rise, in turn: a VIP sees no list for everyone.
    List<Ref<Node>> AnimatedBlocks() const;

    Ref<UITopPanel> uiTopPanel;
    Ref<Node> rShopItem, nonVipContent, vipContent, objNonVip;
    Ref<Button> btnExchange, btnDiamondShop;
    Ref<Node> adContent;
    Ref<Button> btnVideoRCoin;
    Ref<Label> txtVideoRCoin, txtFreeRCoin;
    Ref<UIShopBanners> uiShopBanners;
    Ref<Node> objSpecials, objVip, rectNonVipTop, rectVipTop, scrContent, topBg;
    Ref<Group> diamondExContent, adGroup;
    Ref<UIShopLimitSpecialItem> iceBreakItem, newerGiftItem;
    List<Ref<UIShopLimitSpecialItem>> limitGiftItems;
    FIELDS(UIRShopWindow, uiTopPanel, rShopItem, nonVipContent, vipContent, objNonVip, btnExchange, btnDiamondShop,
           uiShopBanners, objSpecials, iceBreakItem, newerGiftItem, limitGiftItems, adContent, btnVideoRCoin,
           txtVideoRCoin, txtFreeRCoin, objVip, rectNonVipTop, rectVipTop, scrContent, topBg, diamondExContent)

    /// The video button's state: ready, cooling down or not offered today.
    void RefreshVideoRCoin();
    int m_frames = 0;

    /// Binds the offers anew; the row of special entries hides when none of them is on offer.
    void RefreshOffers();

    List<Ref<UIRShopItem_New>> m_listItem;
    float m_fDeltaSecondTime = 0;
    /// Seconds since the bar last looked at the ticket timer.
    float m_fUpdateTime = 0;
};

/// One row of the R-coin shop: what it gives, its price, its limit and whether any is left.
class UIRShopItem_New : public Component {
public:
    static constexpr int Unlimited = 0x7fffffff;

    void Init(const Shared<ConfigRMoneyShop>& config);
    void RefreshUI();
    /// Once a second: the time window and the sold state.
    void UpdateShow();
    /// A row with a time window shows only within it, with the time left; the others always show.
    void RefreshRemainTime();
    void RefreshSoldState();
    /// Whether a row with a time window is within it now; true for the others.
    bool IsInTimeWindow() const;
    int64_t GetEndTime() const { return m_endTime; }
    /// Any limit but none: a counted one or a time window.
    bool IsLimited() const;
    int GetRemainCount() const;
    bool HaveRemainCount() const { return GetRemainCount() > 0; }
    /// The label of a counted limit; empty for the others.
    std::string GetCountLimitStr() const;
    void OnClickItem();

    Shared<ConfigRMoneyShop> m_config;

private:
    void OnCreated() override;
    bool IsDimmed() const;

    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtPrice, txtCount, txtName, txtRemain, txtOrigin, txtTime;
    Ref<Node> imgSoldout, objDiscount;
    Ref<Label> txtDiscount;
    Ref<Group> canvasGroup;
    Ref<Button> btnItem;
    FIELDS(UIRShopItem_New, imgIcon, txtPrice, txtCount, txtName, txtRemain, txtOrigin, txtTime, imgSoldout,
           objDiscount, txtDiscount, canvasGroup, btnItem)

    /// Reads the row's time window; a text that does not parse leaves the row without one.
    void ReadTimeWindow();

    List<int> m_limitData;
    /// Unix seconds; both 0 for a row without a time window.
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
};

} // namespace Zandrel
