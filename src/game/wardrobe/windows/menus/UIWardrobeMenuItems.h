#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class Item;
class Menu;

/// Hears the taps of the wardrobe's three menu levels. With `disableAnimation` a change is applied at once.
class IWardrobeMenuListener {
public:
    virtual ~IWardrobeMenuListener() = default;
    virtual void OnClickFirstMenuItem(Menu* menu, bool disableAnimation) = 0;
    virtual void OnClickSecondMenuItem(Menu* menu, bool disableAnimation) = 0;
    virtual void OnClickThirdMenuItem(Menu* menu, bool disableAnimation) = 0;
    /// The first-level cell that stands for "back" was tapped.
    virtual void OnClickFirstBackBtn() = 0;
};

enum class EWardrobeFirstMenuState { Normal = 0, Back = 1 };

/// What the cells of every level share: the menu, its icon and the listener of the taps.
class UIWardrobeMenuItemBase : public Component {
public:
    std::string GetMenuName() const;
    List<Menu*> GetChildMenus() const;
    List<Item*> GetItems() const;
    Menu* GetMenu() const { return mMenu; }

protected:
    void OnCreated() override;
    virtual void OnClick() = 0;
    /// Shows "lobby/wardrobe/menu/<icon><suffix>"; a picture that is missing leaves the icon as it was.
    void LoadIcon(const std::string& suffix = "");

    Ref<Button> btnMenu;
    Ref<Image> rImgIcon;
    Ref<Label> txtName;
    FIELDS(UIWardrobeMenuItemBase, btnMenu, rImgIcon, txtName)
    Menu* mMenu = nullptr;
    IWardrobeMenuListener* _mMenuListener = nullptr;
};

/// A cell of the first-level column: a tap opens its menu, or, once a menu below it is open, goes back.
class UIWardrobeFirstMenuItem : public UIWardrobeMenuItemBase {
public:
    void RefreshShow(Menu* menu, IWardrobeMenuListener* listener, bool isSelected);
    void DefaultSelected();
    void ChangeToNormalState();
    void ChangeToBackState();
    void CancelSelect();
    void Selected();
    EWardrobeFirstMenuState GetCurState() const { return mCurState; }

protected:
    void OnClick() override;

private:
    Ref<Node> imgSelect;
    FIELDS(UIWardrobeFirstMenuItem, imgSelect)
    EWardrobeFirstMenuState mCurState = EWardrobeFirstMenuState::Normal;
};

/// A cell of the second-level list, shown in place of the items while a first-level menu is open.
class UIWardrobeSecondMenuItem : public UIWardrobeMenuItemBase {
public:
    void RefreshShow(Menu* menu, IWardrobeMenuListener* listener);
    void DefaultSelected();
    Menu* GetParentMenu() const;

protected:
    void OnCreated() override;
    void OnClick() override;
};

/// A tab of the third-level row above the items.
class UIWardrobeThirdMenuItem : public UIWardrobeMenuItemBase {
public:
    void RefreshShow(Menu* menu, IWardrobeMenuListener* listener);
    void DefaultSelected();
    void Selected();
    void UnSelected();

protected:
    void OnClick() override;

private:
    void SetLook(bool selected);

    Ref<Node> imgNormalBg, imgSelected;
    FIELDS(UIWardrobeThirdMenuItem, imgNormalBg, imgSelected)
};

} // namespace Zandrel
