/*
 * Draws the cells of a three-level menu and turns taps into calls on a listener. RefreshShow must
 * bind a menu and a listener before a cell can report anything. A tap does not change the cell's
 * own look: it only tells the listener, with disableAnimation false. DefaultSelected makes the
 * same call from code with true, and on the first and third levels it also applies the selected
 * look.
 */
#include "game/wardrobe/windows/menus/UIWardrobeMenuItems.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/model/Menu.h"

namespace Zandrel {

REGISTER_COMPONENT(UIWardrobeFirstMenuItem)
REGISTER_COMPONENT(UIWardrobeSecondMenuItem)
REGISTER_COMPONENT(UIWardrobeThirdMenuItem)

std::string UIWardrobeMenuItemBase::GetMenuName() const {
    // An unbound cell answers with an empty name, and with empty lists in the two getters below.
    return mMenu ? mMenu->GetName() : std::string();
}

List<Menu*> UIWardrobeMenuItemBase::GetChildMenus() const {
    return mMenu ? mMenu->GetChildMenus() : List<Menu*>();
}

List<Item*> UIWardrobeMenuItemBase::GetItems() const {
    return mMenu ? mMenu->GetItems() : List<Item*>();
}

void UIWardrobeMenuItemBase::OnCreated() {
    // OnClick is virtual, so this one binding reaches each level's own handler. An override of
    // OnCreated must call this one or its cell hears no taps.
    btnMenu->onClick.Add(this, &UIWardrobeMenuItemBase::OnClick);
}

void UIWardrobeMenuItemBase::LoadIcon(const std::string& suffix) {
    if (!mMenu) return;
    if (txtName) txtName->SetText(Text(Concat("^text_wardrobe_menu_", mMenu->GetName())));
    // The suffix joins the resource name directly: "hat" with "back" gives
    // "lobby/wardrobe/menu/hatback".
    const std::string picture = "lobby/wardrobe/menu/" + mMenu->GetResName() + suffix;
    // The callback holds its own reference and tests it, since the image may be gone by the time
    // the file is there.
    const Ref<Image> icon = rImgIcon;
    FileSystemMgr::Get()->LoadFileFromLobby(picture, {this, [icon, picture](const std::string&) {
                                                          if (!icon) return;
                                                          if (const auto sprite = ResLoader::LoadSprite(picture))
                                                              icon->SetSprite(sprite);
                                                      }});
}

void UIWardrobeFirstMenuItem::RefreshShow(Menu* menu, IWardrobeMenuListener* listener, bool isSelected) {
    mMenu = menu;
    _mMenuListener = listener;
    imgSelect->SetActive(isSelected);
    // The menu must be set before this call, because LoadIcon reads it. Rebinding also ends a back
    // state left from earlier use.
    ChangeToNormalState();
}

void UIWardrobeFirstMenuItem::DefaultSelected() {
    Selected();
    if (_mMenuListener) _mMenuListener->OnClickFirstMenuItem(mMenu, true);
}

void UIWardrobeFirstMenuItem::OnClick() {
    if (!_mMenuListener) return;
    // In the back state the tap carries no menu; the listener is only told to go back.
    if (mCurState == EWardrobeFirstMenuState::Back) return _mMenuListener->OnClickFirstBackBtn();
    _mMenuListener->OnClickFirstMenuItem(mMenu, false);
}

void UIWardrobeFirstMenuItem::ChangeToNormalState() {
    mCurState = EWardrobeFirstMenuState::Normal;
    LoadIcon();
}

void UIWardrobeFirstMenuItem::ChangeToBackState() {
    mCurState = EWardrobeFirstMenuState::Back;
    // Only the state and picture change here; the selection mark stays as it was.
    LoadIcon("back");
}

void UIWardrobeFirstMenuItem::CancelSelect() {
    ChangeToNormalState();
    imgSelect->SetActive(false);
}

void UIWardrobeFirstMenuItem::Selected() {
    imgSelect->SetActive(true);
}

// On a screen squatter than 16:9 the second level's cells shrink with it, so the list still fits beside the column.
void UIWardrobeSecondMenuItem::OnCreated() {
    UIWardrobeMenuItemBase::OnCreated();
    const float ratio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
    // A 1536 by 2048 screen has a ratio of 1.333, which gives a scale of 0.75. Taller screens keep
    // the cell's own scale.
    if (ratio < 1.7777778f) GetNode()->SetLocalScale(ratio / 1.7777778f);
}

void UIWardrobeSecondMenuItem::RefreshShow(Menu* menu, IWardrobeMenuListener* listener) {
    mMenu = menu;
    _mMenuListener = listener;
    LoadIcon();
}

Menu* UIWardrobeSecondMenuItem::GetParentMenu() const {
    return mMenu ? mMenu->GetParentMenu() : nullptr;
}

void UIWardrobeSecondMenuItem::DefaultSelected() {
    if (_mMenuListener) _mMenuListener->OnClickSecondMenuItem(mMenu, true);
}

void UIWardrobeSecondMenuItem::OnClick() {
    if (_mMenuListener) _mMenuListener->OnClickSecondMenuItem(mMenu, false);
}

void UIWardrobeThirdMenuItem::RefreshShow(Menu* menu, IWardrobeMenuListener* listener) {
    mMenu = menu;
    _mMenuListener = listener;
    LoadIcon();
    // A newly bound tab starts unselected, whatever it showed before; selecting it is a separate,
    // later call.
    UnSelected();
}

void UIWardrobeThirdMenuItem::DefaultSelected() {
    Selected();
    if (_mMenuListener) _mMenuListener->OnClickThirdMenuItem(mMenu, true);
}

void UIWardrobeThirdMenuItem::OnClick() {
    if (_mMenuListener) _mMenuListener->OnClickThirdMenuItem(mMenu, false);
}

void UIWardrobeThirdMenuItem::Selected() {
    SetLook(true);
}

void UIWardrobeThirdMenuItem::UnSelected() {
    SetLook(false);
}

// Both looks are written through here, and each call sets every property, so a tab never keeps
// part of the other look.
void UIWardrobeThirdMenuItem::SetLook(bool selected) {
    imgSelected->SetActive(selected);
    imgNormalBg->SetActive(!selected);
    rImgIcon->GetNode()->SetLocalScale(selected ? 1.05f : 1.0f);
    rImgIcon->SetColor(WardrobeUtil::GetColorByHex(selected ? "#f8e4eb" : "#905b6f"));
    if (txtName) txtName->SetColor(WardrobeUtil::GetColorByHex(selected ? "#f8e4eb" : "#905b6f"));
}

} // namespace Zandrel
