#pragma once

#include <memory>

#include "game/wardrobe/model/Menu.h"

namespace Zandrel {

struct ConfigWardrobeItem;

/// Hears which first-level menus to show after the filter changed.
class IMenuFilterObserver {
public:
    virtual ~IMenuFilterObserver() = default;
    virtual void OnFilterUpdate(const List<Menu*>& menus) = 0;
};

/// The wardrobe's catalogue: the menu tree and one item per usable row, built afresh by `Init`.
class EntityMgr {
public:
    EntityMgr();
    ~EntityMgr();

    /// Builds menus and items from the tables; the items the player has looked at are not new.
    void Init(const std::set<int>& clickedIds);
    void Clear();

    const List<Menu*>& GetLevel1Menu() const { return mRoot->GetNotFilterChildMenus(); }
    Menu& GetRoot() const { return *mRoot; }
    /// Every menu, in table order.
    List<Menu*> GetAllMenu() const;
    Menu* GetMenuByName(std::string_view name) const;
    Item* GetItemById(int id) const;
    const Dict<int, std::unique_ptr<Item>>& GetAllItems() const { return mAllItemDic; }

    void AddObserver(IMenuFilterObserver* observer);
    void RemoveObserver(IMenuFilterObserver* observer);

    /// The first-level menus that hold a matching item. A non-empty answer becomes the wardrobe's filter and is told
    /// to the observers; an empty one changes nothing.
    List<Menu*> GetFirstMenusWithMatchingItem(const WardrobeFilter& filter);
    List<Menu*> GetMenusWithMatchingItems(const Menu& menu, const WardrobeFilter& filter) const;
    /// Tells the observers the unfiltered first-level menus.
    void ClearNotice();
    /// Up from `menu` to the first menu of that layer, as the menu answers it; null when there is none.
    static Menu* GetParentMenuByLayer(Menu* menu, int layer) { return Menu::GetChildMenu(menu, layer); }

private:
    void BuildTree();
    /// Lists the row's item in its menu and by id, unless it is withdrawn or names no menu.
    void CollectItem(const Shared<ConfigWardrobeItem>& row, EWardrobeItemCategory category,
                     const std::set<int>& clickedIds);

    std::unique_ptr<Menu> mRoot;
    List<std::unique_ptr<Menu>> mMenus;
    Dict<std::string, Menu*> mAllMenuDic;
    Dict<int, std::unique_ptr<Item>> mAllItemDic;
    Dict<int, List<Menu*>> mMenuLayerDic;
    List<IMenuFilterObserver*> _observers;
};

} // namespace Zandrel
