/*
 * Shows one wardrobe item as a card, either docked in the wardrobe's main view or centred over a
 * mask and blur. ShowWindow picks the item and the layout before Show, because the refresh steps
 * read both. Tag and style rows are cloned on demand and reused, with the surplus hidden, while
 * the menu's picture arrives later through a load callback.
 */
#include "game/wardrobe/windows/items/UIWardrobeDetailsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"

namespace Zandrel {
namespace {

/// The sex sign per `ESexType`: none, male, female.
constexpr const char* GENDER_RES_NAMES[] = {"", "wardrobe_icon_man", "wardrobe_icon_woman"};
constexpr float TattooScale = 0.6f;
constexpr const char* MenuTint = "#ca859e";

template <class Row>
Ref<Row> RowAt(List<Ref<Row>>& rows, int index, const Ref<Node>& blueprint, const Ref<Node>& parent) {
    while (rows.Count() <= index) rows.push_back(blueprint->Clone(parent)->Get<Row>());
    // Needed for fresh clones of the hidden template as well as for rows that HideFrom switched
    // off for an earlier item.
    rows[index]->GetNode()->SetActive(true);
    return rows[index];
}

template <class Row>
void HideFrom(const List<Ref<Row>>& rows, int count) {
    for (int i = count; i < rows.Count(); ++i) rows[i]->GetNode()->SetActive(false);
}

} // namespace

REGISTER_COMPONENT(UIWardrobeDetailsTagItem)
REGISTER_COMPONENT(UIWardrobeDetailsStyleItem)
REGISTER_COMPONENT(UIWardrobeDetailsWindow)

void UIWardrobeDetailsTagItem::SetData(const std::string& name) {
    txtName->SetText(name);
}

void UIWardrobeDetailsStyleItem::SetData(int styleId, int value) {
    const auto& styles = Config::Get()->wardrobe_style;
    const Shared<ConfigWardrobeStyle> style = styles ? styles->Find(styleId) : nullptr;
    if (!style) return;
    txtName->SetText(TryText(style->name));
    txtValue->SetText(Concat(value));
    if (const Shared<Sprite> sprite = UIAtlasMgr::Get()->GetSpriteByName(style->bgName, EAtlasType::Lobby))
        imgBg->SetSprite(sprite);
}

void UIWardrobeDetailsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    tagItemBlueprint->SetActive(false);
    styleItemBlueprint->SetActive(false);
    btnTapClose->onClick.Add(this, &UIWardrobeDetailsWindow::OnClickClose);
}

void UIWardrobeDetailsWindow::ShowWindow(int itemId, bool docked, float width) {
    CompletePendingHide();
    // The lookup may yield no item; Show then still opens the window but skips the refresh steps,
    // which use mItem unchecked.
    mItem = WardrobeMgr::Get()->GetItemById(itemId);
    mIsInWardrobeMain = docked;
    tapTips->SetActive(false);
    imgMask->SetActive(!docked);
    imgBlur->SetActive(!docked);
    // A docked card moves left by half the given width, so 600 puts it at x -300; otherwise it is
    // centred.
    content->SetLocalPosition({docked ? -width * 0.5f : 0, 0, 0});
    Show();
}

void UIWardrobeDetailsWindow::Show() {
    UIPopupWindow::Show();
    if (!mItem) return;
    Adaptation();
    RefreshBaseInfo();
    RefreshIcon();
    RefreshIconType();
    RefreshRarityInfo();
    RefreshTagInfo();
    RefreshStyleInfo();
}

void UIWardrobeDetailsWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    // The closing hint waits for the opening tween and is left out when docked.
    tapTips->SetActive(!mIsInWardrobeMain);
}

void UIWardrobeDetailsWindow::OnClickClose() {
    Hide();
}

// Centred on a wide screen, the card shrinks with it.
void UIWardrobeDetailsWindow::Adaptation() {
    // At a ratio of 0.8 a centred card is scaled to 0.8, at 1.2 it stays at 1. The scale is
    // written in both cases, so a docked card does not keep an earlier shrink.
    const bool shrink = !mIsInWardrobeMain && UI::mOffRatioY < 1;
    content->SetLocalScale(shrink ? UI::mOffRatioY : 1.f);
}

void UIWardrobeDetailsWindow::RefreshBaseInfo() {
    txtName->SetText(mItem->GetName());
    txtDesc->SetText(mItem->GetDesc());
    // The sign follows the character's sex, not a property of the item. Values outside 1 and 2
    // give no sprite, which hides the sign and keeps the index inside the table.
    const int sex = int(WardrobeMgr::Get()->GetCharacterSexType());
    const bool known = sex > 0 && sex < int(std::size(GENDER_RES_NAMES));
    const Shared<Sprite> sign =
        known ? UIAtlasMgr::Get()->GetSpriteByName(GENDER_RES_NAMES[sex], EAtlasType::Lobby) : nullptr;
    imgGender->SetSprite(sign);
    imgGender->GetNode()->SetActive(bool(sign));
}

void UIWardrobeDetailsWindow::RefreshIcon() {
    const Shared<Sprite> icon = WardrobeUtil::GetItemSprite(mItem->GetResName());
    rImgIcon->GetNode()->SetActive(bool(icon));
    if (!icon) return;
    rImgIcon->SetSprite(icon);
    // The scale is set for other menus too, so the tattoo's 0.6 does not carry over to the next
    // item.
    rImgIcon->GetNode()->SetLocalScale(mItem->GetMenuName() == "tattoo" ? TattooScale : 1.f);
}

// A first-level menu's picture is tinted; a second-level one is fainter and smaller.
void UIWardrobeDetailsWindow::RefreshIconType() {
    const Menu* menu = WardrobeMgr::Get()->GetMenuByName(mItem->GetMenuName());
    if (!menu) return;
    const std::string picture = "lobby/wardrobe/menu/" + menu->GetResName();
    const int layer = menu->GetLayer();
    // The callback gets its own copies of the image, path and layer, so it does not depend on
    // mItem, which may have changed by the time the file is loaded.
    const Ref<Image> icon = rImgIconType;
    FileSystemMgr::Get()->LoadFileFromLobby(
        picture, {this, [icon, picture, layer](const std::string&) {
                      const Shared<Sprite> sprite = ResLoader::LoadSprite(picture);
                      if (!icon || !sprite) return;
                      icon->SetSprite(sprite);
                      const Color tint = WardrobeUtil::GetColorByHex(MenuTint);
                      // Layer 2 is white at 0.7 alpha and half size; layer 1 is tinted at 0.8.
                      // Another layer gets the tint at full size.
                      icon->SetColor(layer == 2 ? Color::White().WithAlpha(0.7f) : tint);
                      icon->GetNode()->SetLocalScale(layer == 1 ? 0.8f : layer == 2 ? 0.5f : 1.f);
                  }});
}

void UIWardrobeDetailsWindow::RefreshRarityInfo() {
    const int stars = mItem->GetStar();
    int index = 0;
    // With 3 stars, children 0 to 2 are on and the rest off; a count above the number of children
    // just lights them all.
    for (const Ref<Node>& star : rarityPanel->Children()) star->SetActive(index++ < stars);
}

void UIWardrobeDetailsWindow::RefreshTagInfo() {
    const List<std::string>& tags = mItem->GetTagList();
    for (int i = 0; i < tags.Count(); ++i) RowAt(mTagItemList, i, tagItemBlueprint, tagPanel)->SetData(tags[i]);
    HideFrom(mTagItemList, tags.Count());
}

void UIWardrobeDetailsWindow::RefreshStyleInfo() {
    // Rows are numbered by a running index, since style ids are keys and need not be consecutive.
    int index = 0;
    for (const auto& [styleId, value] : mItem->GetStyle())
        RowAt(mStyleItemList, index++, styleItemBlueprint, stylePanel)->SetData(styleId, value);
    HideFrom(mStyleItemList, index);
}

} // namespace Zandrel
