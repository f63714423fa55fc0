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

/// One item of the wardrobe: its icon, its price while it is not owned, and whether it is worn. A tap puts the
/// item on, or takes it off unless its menu keeps an item on.
class UIWardrobeNormalItem : public Component {
public:
    void SetData(int index, Item* item, IWardrobeItemListener* listener);
    /// Draws price, marks and selection again.
    void Refresh();
    Item* GetItem() const { return m_item.Get(); }
    int GetIndex() const { return m_index; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnClickItem();
    void ShowIcon();
    void OnBuyFinished(const Ref<Object>& sender, const class GameEventArgs& args);

    Ref<Button> btnItem;
    Ref<Image> imgIcon;
    Ref<Node> objSelected, objPrice, objOwned, objNew;
    Ref<Label> txtPrice, txtName;
    Ref<Image> imgCurrency;
    FIELDS(UIWardrobeNormalItem, btnItem, imgIcon, objSelected, objPrice, objOwned, objNew, txtPrice, txtName,
           imgCurrency)

    Ref<Item> m_item;
    IWardrobeItemListener* m_listener = nullptr;
    int m_index = 0;
};

} // namespace Zandrel
