#include "game/wardrobe/windows/UIWardrobeWindow.h"

#include "engine/motion/Animator.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"

// The window's three levels of menus: the first-level column, the second-level list and its tabs, and the items of
// the menu chosen, with the clips that carry the window from one level to the next.
namespace Zandrel {
namespace {

/// The cell of a level at `index`, made from the level's template when the level has fewer; it is shown.
template <class Cell>
Ref<Cell> CellAt(List<Ref<Cell>>& cells, int index, const Ref<Node>& blueprint, const Ref<Node>& parent) {
    while (cells.Count() <= index) cells.push_back(blueprint->Clone(parent)->Get<Cell>());
    cells[index]->GetNode()->SetActive(true);
    return cells[index];
}

template <class Cell>
void HideFrom(const List<Ref<Cell>>& cells, int count) {
    for (int i = count; i < cells.Count(); ++i) cells[i]->GetNode()->SetActive(false);
}

} // namespace

void UIWardrobeWindow::RefreshFirstMenu(const List<Menu*>& menus) {
    for (int i = 0; i < menus.Count(); ++i) {
        const bool chosen = mCurFirstMenu && mCurFirstMenu->GetName() == menus[i]->GetName();
        CellAt(mLevelFirstItemList, i, levelFirstItemBlueprint, transLevelFirstMenu)
            ->RefreshShow(menus[i], this, chosen);
    }
    HideFrom(mLevelFirstItemList, menus.Count());
}

void UIWardrobeWindow::RefreshSecondMenu(const List<Menu*>& menus) {
    for (int i = 0; i < menus.Count(); ++i)
        CellAt(mLevelSecondItemList, i, levelSecondItemBlueprint, transLevelSecondMenu)->RefreshShow(menus[i], this);
    HideFrom(mLevelSecondItemList, menus.Count());
}

void UIWardrobeWindow::RefreshThirdMenu(const List<Menu*>& menus) {
    for (int i = 0; i < menus.Count(); ++i)
        CellAt(mLevelThirdItemList, i, levelThreeItemBlueprint, transLevelThirdMenu)->RefreshShow(menus[i], this);
    HideFrom(mLevelThirdItemList, menus.Count());
}

Ref<UIWardrobeFirstMenuItem> UIWardrobeWindow::FindFirstCell(const std::string& name) const {
    for (const Ref<UIWardrobeFirstMenuItem>& cell : mLevelFirstItemList)
        if (cell->GetNode()->IsActiveSelf() && cell->GetMenuName() == name) return cell;
    return {};
}

Ref<UIWardrobeThirdMenuItem> UIWardrobeWindow::FindThirdCell(const std::string& name) const {
    for (const Ref<UIWardrobeThirdMenuItem>& cell : mLevelThirdItemList)
        if (cell->GetNode()->IsActiveSelf() && cell->GetMenuName() == name) return cell;
    return {};
}

// With a chosen menu the column keeps it; at the start "cloth" is chosen, or else the first menu.
void UIWardrobeWindow::DefaultSelectFirstMenu() {
    Ref<UIWardrobeFirstMenuItem> cell;
    if (mCurFirstMenu) {
        cell = FindFirstCell(mCurFirstMenu->GetName());
    } else {
        cell = FindFirstCell(WardrobeUtil::mClothMenuName);
        if (!cell && !mLevelFirstItemList.empty() && mLevelFirstItemList.front()->GetNode()->IsActiveSelf())
            cell = mLevelFirstItemList.front();
    }
    if (cell) cell->DefaultSelected();
}

// Applied at once when asked, or else by the clip's callback; a tap on the menu already open, or while a clip plays,
// changes nothing.
void UIWardrobeWindow::ChangeMenu(Menu*& waiting, const Menu* current, Menu* menu, bool disableAnimation,
                                  const char* clip, void (UIWardrobeWindow::*apply)()) {
    if (!menu) return;
    if (disableAnimation) {
        waiting = menu;
        return (this->*apply)();
    }
    if ((current && current->GetName() == menu->GetName()) || IsClipPlaying()) return;
    waiting = menu;
    mAnimation->Play(clip);
}

void UIWardrobeWindow::OnClickFirstMenuItem(Menu* menu, bool disableAnimation) {
    ChangeMenu(mWillSelectedFirstMenuItem, mCurFirstMenu, menu, disableAnimation, "first_menu_change",
               &UIWardrobeWindow::OnFirstMenuAnimationBecomesInvisible);
}

// A first-level menu with menus below it lists them in place of the items; one without shows its own items.
void UIWardrobeWindow::OnFirstMenuAnimationBecomesInvisible() {
    Menu* menu = mWillSelectedFirstMenuItem;
    if (!menu) return;
    if (mCurFirstMenu)
        if (const auto old = FindFirstCell(mCurFirstMenu->GetName())) old->CancelSelect();
    mCurFirstMenu = menu;
    if (const auto cell = FindFirstCell(menu->GetName())) cell->Selected();
    mCurSecondMenu = mCurThirdMenu = nullptr;
    transLevelThirdMenu->SetActive(false);
    currentOutfitPanel->SetActive(false);
    mIsWearing = mIsWearingEntry = mIsWearingLeave = false;
    mainPanel->SetActive(true);
    const List<Menu*> children = menu->GetChildMenus();
    if (!children.empty()) {
        transLevelSecondMenu->SetActive(true);
        mainAreaScroll->GetNode()->SetActive(false);
        noItemsTipsPanel->SetActive(false);
        RefreshSecondMenu(children);
    } else {
        transLevelSecondMenu->SetActive(false);
        RefreshNormalItem(menu);
    }
}

void UIWardrobeWindow::OnClickSecondMenuItem(Menu* menu, bool disableAnimation) {
    ChangeMenu(mCurSecondMenu, mCurSecondMenu, menu, disableAnimation, "second_to_third",
               &UIWardrobeWindow::OnSecondMenuAnimationBecomesInvisible);
}

// Opening a second-level menu turns its first-level cell into the way back; its tabs, if any, stand above the items.
void UIWardrobeWindow::OnSecondMenuAnimationBecomesInvisible() {
    Menu* menu = mCurSecondMenu;
    if (!menu) return;
    if (const Menu* parent = menu->GetParentMenu())
        if (const auto cell = FindFirstCell(parent->GetName())) cell->ChangeToBackState();
    mCurThirdMenu = nullptr;
    transLevelSecondMenu->SetActive(false);
    const List<Menu*> children = menu->GetChildMenus();
    if (children.empty()) {
        transLevelThirdMenu->SetActive(false);
        return RefreshNormalItem(menu);
    }
    transLevelThirdMenu->SetActive(true);
    RefreshThirdMenu(children);
    mLevelThirdItemList.front()->DefaultSelected();
}

void UIWardrobeWindow::OnSecondToThirdOver() {
    if (mCurSecondMenu && !mCurSecondMenu->GetChildMenus().empty()) transLevelThirdMenu->SetActive(true);
}

void UIWardrobeWindow::OnClickThirdMenuItem(Menu* menu, bool disableAnimation) {
    ChangeMenu(mWillSelectedThirdMenuItem, mCurThirdMenu, menu, disableAnimation, "third_menu_change",
               &UIWardrobeWindow::OnThirdMenuAnimationBecomesInvisible);
}

void UIWardrobeWindow::OnThirdMenuAnimationBecomesInvisible() {
    Menu* menu = mWillSelectedThirdMenuItem;
    if (!menu) return;
    if (mCurThirdMenu && mCurThirdMenu->GetName() != menu->GetName())
        if (const auto old = FindThirdCell(mCurThirdMenu->GetName())) old->UnSelected();
    mCurThirdMenu = menu;
    if (const auto cell = FindThirdCell(menu->GetName())) cell->Selected();
    const List<Menu*> children = menu->GetChildMenus();
    if (children.empty()) return RefreshNormalItem(menu);
    RefreshSecondMenu(children);
}

void UIWardrobeWindow::OnClickFirstBackBtn() {
    if (!IsClipPlaying()) mAnimation->Play("third_back_second");
}

void UIWardrobeWindow::OnThirdBackSecondAnimationBecomesInvisible() {
    mCurSecondMenu = mCurThirdMenu = nullptr;
    transLevelThirdMenu->SetActive(false);
    noItemsTipsPanel->SetActive(false);
    transLevelSecondMenu->SetActive(true);
    if (mainAreaScroll->GetNode()->IsActiveSelf()) mainAreaScroll->GetNode()->SetActive(false);
    if (mCurFirstMenu)
        if (const auto cell = FindFirstCell(mCurFirstMenu->GetName())) cell->ChangeToNormalState();
}

void UIWardrobeWindow::RefreshNormalItem(Menu* menu) {
    if (!mainAreaScroll->GetNode()->IsActiveSelf()) mainAreaScroll->GetNode()->SetActive(true);
    const List<Item*> items = menu->GetItems();
    noItemsTipsPanel->SetActive(items.empty());
    if (!items.empty())
        if (const WardrobeComponent* worn = WardrobeMgr::Get()->GetCharacterComponent(items.front()->GetMenuName()))
            for (Item* item : items)
                if (worn->GetId() == item->GetId()) item->SetSelected(true);
    mainAreaScroll->ReloadData(items, menu->GetName());
}

} // namespace Zandrel
