/*
 * Answers which child menus and items of a menu to show, given the avatar's sex and the wardrobe's
 * filter. Both the sex and the current filter are read from `WardrobeMgr` at each call, so results
 * are built anew and not kept. Items are narrowed by sex first and by filter texts second. Child
 * menus are found from below: matching menus are searched for in the whole subtree, and each leads
 * back up to the child it belongs to.
 */
#include "game/wardrobe/model/Menu.h"

#include "game/config/wardrobe/ConfigWardrobeMenu.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

void Menu::Init(const ConfigWardrobeMenu& row) {
    mName = row.name;
    mParentName = row.parent;
    mIconName = row.icon;
    mMaleIcon = row.maleIcon;
    mLayer = row.layer;
    mSort = row.sort;
    mDisableSwitchUnselect = row.disableSwitchUnselect;
}

const std::string& Menu::GetResName() const {
    const WardrobeMgr* manager = WardrobeMgr::Get().Get();
    return manager && manager->HasCharacter() && manager->GetCharacterSexType() == ESexType::male ? mMaleIcon
                                                                                                  : mIconName;
}

int Menu::IsHaveSecondaryMenu() {
    // -1 means not asked yet. The answer is then fixed, so children added later do not change it,
    // and the first call has to wait until the second level is linked.
    if (mHaveSecondaryMenu < 0)
        mHaveSecondaryMenu = mChildMenus.Any([](const Menu* child) { return child->GetLayer() == 2; }) ? 1 : 0;
    return mHaveSecondaryMenu;
}

List<Menu*> Menu::GetChildMenus() const {
    const WardrobeMgr* manager = WardrobeMgr::Get().Get();
    if (!manager->IsHaveFilter()) return GetNotFilterChildMenus();
    return GetChildMenus(manager->GetFilter());
}

List<Menu*> Menu::GetChildMenus(const WardrobeFilter& filter) const {
    List<Menu*> result;
    std::set<Menu*> added;
    // The search starts at this menu itself, but a match here adds nothing, since a climb from
    // here meets no deeper layer.
    List<const Menu*> stack{this};
    while (!stack.empty()) {
        const Menu* visited = stack.back();
        stack.pop_back();
        for (Menu* child : visited->mChildMenus) stack.push_back(child);
        if (!MatchesCriteria(*visited, filter)) continue;
        // Climbs to the layer just below this menu. From the root, at layer 0, a matching
        // third-level menu leads to its first-level ancestor.
        Menu* child = GetChildMenu(const_cast<Menu*>(visited), mLayer + 1);
        // Several matches can lead to the same child, and the set lets it in once.
        if (child && added.insert(child).second) result.push_back(child);
    }
    // The stack visits later children first, so the order has to be restored.
    result.Sort([](const Menu* a, const Menu* b) { return a->mSort < b->mSort; });
    return result;
}

List<Item*> Menu::GetItems() const {
    const WardrobeMgr* manager = WardrobeMgr::Get().Get();
    if (!manager->IsHaveFilter()) return FilterItemsByGender();
    return GetItemsMatchingCriteria(manager->GetFilter());
}

List<Item*> Menu::FilterItemsByGender() const {
    const WardrobeMgr* manager = WardrobeMgr::Get().Get();
    // Without an avatar the female items are shown.
    const ESexType sex = manager->HasCharacter() ? manager->GetCharacterSexType() : ESexType::female;
    const auto matches = [sex](const Item* item) {
        if (item->Category == EWardrobeItemCategory::Common) return true;
        if (sex == ESexType::male) return item->Category == EWardrobeItemCategory::Male;
        return sex == ESexType::female && item->Category == EWardrobeItemCategory::Female;
    };
    return mItems.Filter(matches);
}

List<Item*> Menu::GetItemsMatchingCriteria(const WardrobeFilter& filter) const {
    return FilterItemsByGender().Filter([&](const Item* item) { return MatchesItem(*item, filter); });
}

bool Menu::MatchesCriteria(const Menu& menu, const WardrobeFilter& filter) {
    return menu.GetItems().Any([&](const Item* item) { return MatchesItem(*item, filter); });
}

bool Menu::MatchesItem(const Item& item, const WardrobeFilter& filter) {
    const bool tags = MatchesIndividualCriteria(filter.tags, item.GetTagList(), filter.logic);
    const bool styles = MatchesIndividualCriteria(filter.styles, item.GetStyleKeys(), filter.logic);
    // An empty side is true under `And` and false under `Or`, so it never decides. With only the
    // tag "A" chosen, an item with "A" passes under either logic, whatever its styles.
    return filter.logic == EWardrobeFilterLogic::Or ? tags || styles : tags && styles;
}

bool Menu::MatchesIndividualCriteria(const std::set<std::string>& criteria, const List<std::string>& texts,
                                     EWardrobeFilterLogic logic) {
    const auto has = [&](const std::string& criterion) { return texts.Contains(criterion); };
    // Compares whole display texts, which ties the filter to the language the items were parsed
    // in.
    if (logic == EWardrobeFilterLogic::Or) return std::any_of(criteria.begin(), criteria.end(), has);
    return std::all_of(criteria.begin(), criteria.end(), has);
}

Menu* Menu::GetChildMenu(Menu* menu, int layer) {
    // Starts with the menu itself, so a menu already at that layer is its own answer, and a null
    // menu gives null.
    for (; menu; menu = menu->mParentMenu)
        if (menu->mLayer == layer) return menu;
    return nullptr;
}

} // namespace Zandrel
