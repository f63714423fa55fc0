#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/wardrobe/model/Item.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class ObjectVisibilityChecker;
struct BookExposureData;

/// One way to get an item: a book, an offer or event, levelling up or achievements. Its go button shows only when
/// the way can be taken now, and leaves the wardrobe for it, asking to save a changed outfit first.
class UIWardrobeWayItem : public Component {
public:
    void RefreshShow(const ItemJumpParam& itemJumpParam);
    void OnClickGoBtn();
    void OnVisibleChange(bool visible);
    const ItemJumpParam& GetJumpParam() const { return mItemJumpParam; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    bool GetBookIsShow();
    bool GetActivityIsShow() const;
    void OnReqBookCallback(Shared<DataOfficialBook> book);
    void Jump();

    Ref<Image> imgFrame, imgIcon;
    Ref<Label> txtName;
    Ref<Button> btnGo;
    FIELDS(UIWardrobeWayItem, imgFrame, imgIcon, txtName, btnGo)

    ItemJumpParam mItemJumpParam;
    /// Bound to this row while a book request is out; dropped with a new binding or when the row hides.
    Shared<bool> mReqBookCallback;
    Shared<BookExposureData> m_ExposureData;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

/// Where an item that the wardrobe does not sell can be got: the item, how many the player owns, its stars, and one
/// row per way.
class UIWardrobeWayWindow : public UIPopupWindow {
public:
    void ShowWindow(Item* item);
    void Show() override;
    void OnClickDetails();
    void OnClickTapMask();

protected:
    void OnCreated() override;

private:
    Ref<Image> rImgIcon;
    Ref<Label> txtName, txtOwn;
    Ref<Node> rarityPanel, wayPanel, wayItemBlueprint;
    Ref<Button> btnDetails, btnTapMask;
    FIELDS(UIWardrobeWayWindow, rImgIcon, txtName, txtOwn, rarityPanel, wayPanel, wayItemBlueprint, btnDetails,
           btnTapMask)

    List<Ref<UIWardrobeWayItem>> mWayItems;
    Ref<Item> mItem;
};

} // namespace Zandrel
