#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

struct ConfigRMoneyShop;
class UIPropIcon;
class UIRShopGiftWindow;
class UIRShopItem_New;

/// One prop of a pack; held down, it shows what the prop is.
class UIRShopGiftItem : public TouchArea, public IPointerDown, public IPointerUp {
public:
    void Init(UIRShopGiftWindow* window, const List<int>& propData);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UIRShopGiftItem, imgIcon, txtCount)

    UIRShopGiftWindow* m_window = nullptr;
    List<int> m_propData;
};

/// A pack of the R-coin shop: what it holds, and one bought for R coins.
class UIRShopGiftWindow : public UIPopupWindow {
public:
    static constexpr int Slots = 3;

    void ShowWindow(const Ref<UIRShopItem_New>& item, const Shared<ConfigRMoneyShop>& config);
    void RefreshShow();
    /// The note of a held prop, its arrow at `x` of the prop list; nothing for a prop the prop table lacks.
    void ShowNote(float x, const List<int>& propData);
    void HideNote();
    void OnClickClaim();
    void OnClickClose();

protected:
    void OnCreated() override;

private:
    bool CanBuy() const;

    Ref<Image> imgGift, imgRMoney;
    Ref<Label> txtGiftName, txtPrice, txtNotPrice, txtNotEnough, txtItemName, txtDesc;
    Ref<Node> panelItemList, profShopItem, panelNotEnough, panelNote, imgNoteBg, imgNoteArrow;
    Ref<Button> btnClaim;
    FIELDS(UIRShopGiftWindow, imgGift, imgRMoney, txtGiftName, txtPrice, txtNotPrice, txtNotEnough, txtItemName,
           txtDesc, panelItemList, profShopItem, panelNotEnough, panelNote, imgNoteBg, imgNoteArrow, btnClaim)

    Ref<UIRShopItem_New> m_item;
    Shared<ConfigRMoneyShop> m_config;
    List<Ref<UIRShopGiftItem>> m_itemList;
};

} // namespace Zandrel
