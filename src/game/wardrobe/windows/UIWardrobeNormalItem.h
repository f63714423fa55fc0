#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class Item;
class UIWardrobeNormalItem;

/// Hears an item cell's taps.
class IWardrobeItemListener {
public:
    virtual ~IWardrobeItemListener() = default;
    virtual void OnClickNormalItem(UIWardrobeNormalItem* cell, bool cancelSelected) = 0;
};

/// One item of the wardrobe: its number, icon, stars, new and conflict marks, its price or the way to get it, and
/// whether it is worn. A tap puts the item on, or takes it off, or puts the menu's default on where the menu keeps one
/// on; an item got elsewhere shows where. A worn, unbought item offers to buy just itself. Held, it shows its card.
class UIWardrobeNormalItem : public Component {
public:
    void SetData(int index, Item* item, IWardrobeItemListener* listener);
    /// Draws price, marks and selection again.
    void Refresh();
    Item* GetItem() const { return m_item.Get(); }
    int GetIndex() const { return m_index; }

    void OnClickBuy();
    void OnClickBuyConfirm();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnClickItem();
    /// Takes the worn item of a menu that is never left empty off by putting the menu's default on.
    void SwitchToDefault(Item& item);
    void ShowIcon();
    void RefreshBaseInfo();
    void RefreshWay();
    void SelectedChanged(bool selected);
    void OnBuyFinished(const Ref<Object>& sender, const class GameEventArgs& args);
    void OnGetItemFinished(const Ref<Object>& sender, const class GameEventArgs& args);
    void OnChangeConflict(const Ref<Object>& sender, const class GameEventArgs& args);
    /// A press held past `mLongPressDuration` opens the item's card beside the grid, once per press.
    void OnPointerDown();
    void OnPointerUp();
    Routine WatchPress();

    Ref<Button> btnItem, btnItemBuy, btnItemConfirm;
    Ref<Image> imgIcon, imgBg, imgCurrency, imgConfirmIcon, imgSpecialBg, imgSpecialIcon;
    Ref<Node> fixArea, objPrice, specialPanel, objNew, imgConflict, imgHaveSelected, rarityParent, loadingPanel;
    Ref<Label> txtPrice, txtName, txtNumber, txtConfirmPrice;
    FIELDS(UIWardrobeNormalItem, btnItem, btnItemBuy, btnItemConfirm, imgIcon, imgBg, imgCurrency, imgConfirmIcon,
           imgSpecialBg, imgSpecialIcon, fixArea, objPrice, specialPanel, objNew, imgConflict, imgHaveSelected,
           rarityParent, loadingPanel, txtPrice, txtName, txtNumber, txtConfirmPrice)

    Ref<Item> m_item;
    IWardrobeItemListener* m_listener = nullptr;
    int m_index = 0;
    RoutineHandle m_press;
    bool mIsLongPressing = false;
    float mLongPressDuration = 0.5f;
};

} // namespace Zandrel
