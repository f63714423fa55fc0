#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class Item;
enum class EResDownloadStatus;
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
    /// Shrinks the cell to that share of its full size, its content with it, for a panel that fits whole rows.
    void SetCellScale(float scale);
    Item* GetItem() const { return m_item.Get(); }
    int GetIndex() const { return DataIndex; }
    /// The item's place in the list that bound the cell.
    int DataIndex = 0;

    void OnClickBuy();
    void OnClickBuyConfirm();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnClickItem();
    /// Takes the worn item of a menu that is never left empty off by putting the menu's default on.
    void SwitchToDefault(Item& item);
    void Adaptation();
    void ShowIcon();
    /// Shows the icon once the item's own bundle has arrived.
    void DownloadFinished(EResDownloadStatus status, const std::string& fileName);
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
    Ref<Image> imgIcon, imgBg, imgPriceIcon, imgConfirmIcon, imgSpecialBg, imgSpecialIcon;
    Ref<Node> content, fixArea, extraPanel, pricePanel, priceIconPanel, ConfirmPricePanel, confirmPriceIconPanel,
        specialPanel, objNew, imgConflict, imgHaveSelected, rarityParent, loadingPanel, loadingAnim;
    Ref<Label> textBuyPrice, txtName, txtNumber, txtConfirmPrice, txtSpecialName;
    FIELDS(UIWardrobeNormalItem, content, btnItem, btnItemBuy, btnItemConfirm, imgIcon, imgBg, imgPriceIcon,
           imgConfirmIcon, imgSpecialBg, imgSpecialIcon, fixArea, extraPanel, pricePanel, priceIconPanel,
           ConfirmPricePanel, confirmPriceIconPanel, specialPanel, objNew, imgConflict, imgHaveSelected, rarityParent,
           loadingPanel, loadingAnim, textBuyPrice, txtName, txtNumber, txtConfirmPrice, txtSpecialName)

    Ref<Item> m_item;
    IWardrobeItemListener* m_listener = nullptr;
    /// The bundle whose arrival brings the icon.
    std::string mFullResName;
    RoutineHandle m_press;
    bool mIsPressDown = false;
    float pressStartTime = 0;
    bool mIsLongPressing = false;
    float mLongPressDuration = 0.5f;
    /// The docked card's width.
    float mWidth = 0;
};

} // namespace Zandrel
