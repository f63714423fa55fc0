/*
 * Turns the wardrobe tables into a tree of menus and a lookup of items by id. `Init` empties the
 * catalogue, creates the menus, links them and only then collects items, since an item's menu is
 * found by name. Menus and items are owned here, while the tree, the layer lists and the menus'
 * item lists hold plain pointers to them. Filter requests run over the finished tree, and the
 * first-level menus they yield go to the observers, which stay registered through a rebuild.
 */
#include "game/wardrobe/model/EntityMgr.h"

#include "game/config/Config.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/config/wardrobe/ConfigWardrobeMenu.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

EntityMgr::EntityMgr() : mRoot(std::make_unique<Menu>()) {}
EntityMgr::~EntityMgr() = default;

void EntityMgr::Init(const std::set<int>& clickedIds) {
    const Config* config = Config::Get().Get();
    const bool hasMenus = config && config->wardrobe_menu && !config->wardrobe_menu->values().empty();
    if (!hasMenus) Log::Error("衣柜菜单配置 is null");
    Clear();
    if (hasMenus)
        for (const Shared<ConfigWardrobeMenu>& row : config->wardrobe_menu->values()) {
            auto menu = std::make_unique<Menu>();
            menu->Init(*row);
            mAllMenuDic.Set(menu->GetName(), menu.get());
            mMenuLayerDic.GetOrAdd(menu->GetLayer()).push_back(menu.get());
            mMenus.push_back(std::move(menu));
        }
    BuildTree();
    const auto collect = [&](const auto& table, EWardrobeItemCategory category, std::string_view missing) {
        if (!table || table->values().empty()) return Log::Error(missing);
        for (const auto& [id, row] : table->values()) CollectItem(row, category, clickedIds);
    };
    // Tested only after `Clear` and `BuildTree`, so a missing configuration leaves an empty
    // catalogue and not the previous one.
    if (!config) return;
    // The order matters for an id found in two tables: `CollectItem` keeps the first, so the
    // common row wins over the female one, and that over the male one.
    collect(config->wardrobe_item_common, EWardrobeItemCategory::Common, "#ERR#衣柜通用服装资源配置 is null");
    collect(config->wardrobe_item_female, EWardrobeItemCategory::Female, "#ERR#衣柜女性服装资源配置 is null");
    collect(config->wardrobe_item_male, EWardrobeItemCategory::Male, "#ERR#衣柜男性服装资源配置 is null");
}

void EntityMgr::BuildTree() {
    int deepest = 0;
    for (const auto& [layer, menus] : mMenuLayerDic) deepest = std::max(deepest, layer);
    for (int layer = 1; layer <= deepest; ++layer) {
        List<Menu*>* menus = mMenuLayerDic.Find(layer);
        if (!menus) continue;
        // Sorting the layer before linking is what puts each parent's children in order, because
        // `AddChildMenu` only appends.
        menus->Sort([](const Menu* a, const Menu* b) { return a->GetSort() < b->GetSort(); });
        if (layer == 1) {
            // First-level menus get no parent pointer, so a climb through the parents ends at them
            // and never reaches the root.
            mRoot->SetChildMenus(*menus);
            continue;
        }
        for (Menu* menu : *menus) {
            Menu* parent = mAllMenuDic.Get(menu->GetParentName());
            if (!parent) {
                Log::Warning("#ERR# 衣柜菜单配置中，菜单[{}]没有找到父菜单[{}]", menu->GetName(),
                             menu->GetParentName());
                continue;
            }
            // `IsHaveSecondaryMenu` keeps its first answer. Asking at layer 3 is early enough to
            // be useful and late enough to be right, as layer 2 is fully linked by then.
            if (layer == 3 && parent->GetLayer() == 1 && parent->IsHaveSecondaryMenu() == 1) {
                Log::Error("衣柜菜单配置中，但当一个1级菜单下已至少有1个2级菜单，3级菜单不能直接挂在该1级菜单");
                continue;
            }
            menu->SetParentMenu(parent);
            parent->AddChildMenu(menu);
        }
    }
}

void EntityMgr::CollectItem(const Shared<ConfigWardrobeItem>& row, EWardrobeItemCategory category,
                            const std::set<int>& clickedIds) {
    Menu* menu = mAllMenuDic.Get(row->menu);
    if (!menu) return Log::Error("#ERR# 衣柜配置中，物品id:{},没有找到菜单：{}", row->id, row->menu);
    if (mAllItemDic.Contains(row->id)) return Log::Error("The wardrobe item {} is listed twice", row->id);
    auto item = std::make_unique<Item>();
    item->Init(row);
    item->Category = category;
    const List<int>& price = item->GetPrice();
    // A price of "1,30" leaves the count at 0, while an empty price or "1,0" makes the item free
    // and owned, unless it has a way to be got elsewhere.
    if (!item->IsCanJump() && (price.Count() < 2 || price[1] < 1)) {
        item->SetCount(1);
        item->IsFree = true;
    }
    // Must follow the free-item step, which sets the count that is read here.
    item->IsNew = item->GetCount() >= 1 && !clickedIds.contains(row->id) && !item->GetDeprecated();
    // A withdrawn item is listed nowhere, but stays known by id, so that a saved outfit that holds it can wear its
    // menu's default in its place.
    if (item->GetNotShownMenu() < 1 && !item->GetDeprecated()) menu->AddFile(item.get());
    // Moving the pointer does not move the item, so the address the menu has just stored stays
    // valid.
    mAllItemDic.Set(row->id, std::move(item));
}

// Ends the life of every menu and item, so pointers handed out earlier must not be used
// afterwards.
void EntityMgr::Clear() {
    mAllItemDic.clear();
    mAllMenuDic.clear();
    mMenuLayerDic.clear();
    mMenus.clear();
    mRoot = std::make_unique<Menu>();
}

List<Menu*> EntityMgr::GetAllMenu() const {
    List<Menu*> menus;
    for (const auto& menu : mMenus) menus.push_back(menu.get());
    return menus;
}

Menu* EntityMgr::GetMenuByName(std::string_view name) const {
    return mAllMenuDic.Get(name);
}

Item* EntityMgr::GetItemById(int id) const {
    const std::unique_ptr<Item>* item = mAllItemDic.Find(id);
    return item ? item->get() : nullptr;
}

void EntityMgr::AddObserver(IMenuFilterObserver* observer) {
    if (!_observers.Contains(observer)) _observers.push_back(observer);
}

void EntityMgr::RemoveObserver(IMenuFilterObserver* observer) {
    _observers.Remove(observer);
}

List<Menu*> EntityMgr::GetFirstMenusWithMatchingItem(const WardrobeFilter& filter) {
    // An empty filter cannot go through the matching: with `Or` it would match no item, and with
    // `And` it would drop menus without items.
    List<Menu*> menus = filter.IsEmpty() ? GetLevel1Menu() : GetMenusWithMatchingItems(*mRoot, filter);
    if (menus.empty()) return menus;
    WardrobeMgr::Get()->SetFilter(filter);
    // Walks a copy, so an observer may add or remove observers while it is being told.
    for (IMenuFilterObserver* observer : List(_observers)) observer->OnFilterUpdate(menus);
    return menus;
}

List<Menu*> EntityMgr::GetMenusWithMatchingItems(const Menu& menu, const WardrobeFilter& filter) const {
    return menu.GetFilterMenus(filter);
}

void EntityMgr::ClearNotice() {
    for (IMenuFilterObserver* observer : List(_observers)) observer->OnFilterUpdate(GetLevel1Menu());
}

} // namespace Zandrel
