#pragma once

#include <set>

#include "game/wardrobe/model/Item.h"

namespace Zandrel {

struct ConfigWardrobeMenu;

/// The style and tag texts that the player filters by, and how they combine.
struct WardrobeFilter {
    std::set<std::string> styles;
    std::set<std::string> tags;
    EWardrobeFilterLogic logic = EWardrobeFilterLogic::And;
    bool IsEmpty() const { return styles.empty() && tags.empty(); }
};

/// A menu of the wardrobe's tree: first, second or third level, or the nameless root.
class Menu : public Object {
public:
    void Init(const ConfigWardrobeMenu& row);

    const std::string& GetName() const { return mName; }
    const std::string& GetParentName() const { return mParentName; }
    int GetLayer() const { return mLayer; }
    int GetSort() const { return mSort; }
    Menu* GetParentMenu() const { return mParentMenu; }
    /// 1: tapping the worn item of this menu does not take it off.
    int GetDisableSwitchUnselect() const { return mDisableSwitchUnselect; }
    /// The male icon while the avatar is male.
    const std::string& GetResName() const;
    const std::string& GetIconName() const { return mIconName; }

    void SetParentMenu(Menu* parent) { mParentMenu = parent; }
    void AddChildMenu(Menu* child) { mChildMenus.push_back(child); }
    void SetChildMenus(List<Menu*> children) { mChildMenus = std::move(children); }
    void AddFile(Item* item) { mItems.push_back(item); }
    void SetFiles(List<Item*> items) { mItems = std::move(items); }

    /// 1 when a child is of the second level; asked once, then kept.
    int IsHaveSecondaryMenu();
    const List<Menu*>& GetNotFilterChildMenus() const { return mChildMenus; }
    /// Filtered by the wardrobe's filter while it has one.
    List<Menu*> GetChildMenus() const;
    /// The children that have, at any depth below them, an item that passes the filter; by `sort`.
    List<Menu*> GetChildMenus(const WardrobeFilter& filter) const;
    List<Menu*> GetFilterMenus(const WardrobeFilter& filter) const { return GetChildMenus(filter); }
    /// Items of the avatar's sex (and common ones), filtered by the wardrobe's filter while it has one.
    List<Item*> GetItems() const;
    List<Item*> FilterItemsByGender() const;
    List<Item*> GetItemsMatchingCriteria(const WardrobeFilter& filter) const;

    static bool MatchesCriteria(const Menu& menu, const WardrobeFilter& filter);
    static bool MatchesItem(const Item& item, const WardrobeFilter& filter);
    static bool MatchesIndividualCriteria(const std::set<std::string>& criteria, const List<std::string>& texts,
                                          EWardrobeFilterLogic logic);
    /// Up from `menu` to the first menu of that layer; null when there is none.
    static Menu* GetChildMenu(Menu* menu, int layer);

private:
    std::string mName;
    std::string mParentName;
    std::string mIconName;
    std::string mMaleIcon;
    int mLayer = 0;
    int mSort = 0;
    int mDisableSwitchUnselect = 0;
    int mHaveSecondaryMenu = -1;
    List<Menu*> mChildMenus;
    List<Item*> mItems;
    Menu* mParentMenu = nullptr;
};

} // namespace Zandrel
