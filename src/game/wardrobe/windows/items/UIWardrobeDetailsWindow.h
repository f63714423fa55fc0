#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class Item;

/// A tag row of the item card.
class UIWardrobeDetailsTagItem : public Component {
public:
    void SetData(const std::string& name);

private:
    Ref<Label> txtName;
    FIELDS(UIWardrobeDetailsTagItem, txtName)
};

/// A style row of the item card: the style's name and the item's value in it, over the style's picture.
class UIWardrobeDetailsStyleItem : public Component {
public:
    /// A style missing from the table leaves the row as it was.
    void SetData(int styleId, int value);

private:
    Ref<Image> imgBg;
    Ref<Label> txtName, txtValue;
    FIELDS(UIWardrobeDetailsStyleItem, imgBg, txtName, txtValue)
};

/// One item's card: picture, menu, sex, name, description, stars, tags and styles. Docked beside the item grid it
/// has no mask; from the ways window it stands centred over a blurred mask and closes at a tap.
class UIWardrobeDetailsWindow : public UIPopupWindow {
public:
    void ShowWindow(int itemId, bool docked, float width);
    void Show() override;
    void OnClickClose();
    bool IsDocked() const { return mIsInWardrobeMain; }
    Item* GetItem() const { return mItem.Get(); }

protected:
    void OnCreated() override;
    void OnShowTweenComplete() override;

private:
    void Adaptation();
    void RefreshBaseInfo();
    void RefreshIcon();
    void RefreshIconType();
    void RefreshRarityInfo();
    void RefreshTagInfo();
    void RefreshStyleInfo();

    Ref<Node> imgMask, imgBlur, content, rarityPanel, tapTips, tagPanel, tagItemBlueprint, stylePanel,
        styleItemBlueprint;
    Ref<Image> rImgIcon, rImgIconType, imgGender;
    Ref<Label> txtName, txtDesc;
    Ref<Button> btnTapClose;
    FIELDS(UIWardrobeDetailsWindow, imgMask, imgBlur, content, rarityPanel, tapTips, tagPanel, tagItemBlueprint,
           stylePanel, styleItemBlueprint, rImgIcon, rImgIconType, imgGender, txtName, txtDesc, btnTapClose)

    List<Ref<UIWardrobeDetailsTagItem>> mTagItemList;
    List<Ref<UIWardrobeDetailsStyleItem>> mStyleItemList;
    bool mIsInWardrobeMain = false;
    Ref<Item> mItem;
};

} // namespace Zandrel
