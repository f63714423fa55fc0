/*
 * Runs a choice between item cards in two steps: a tap on a card selects it, and one shared option
 * button then makes the pick. The window gives each card its index, slot and scale; a tapped card
 * only reports its index back, and SetSelectedItem updates all the cards and binds the button to
 * the chosen command. Pictures load through a callback, with loading art in their place until
 * then. The selection, the tip and the cards last for one block and are reset when the hide has
 * finished.
 */
#include "game/storywindows/choices/UIStorySelectItemWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Delay.h"
#include "game/config/story/ConfigStoryRes.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/reader/CurrentBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/script/BookContext.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr float SelectedGrowth = 0.05f, ClickEffectTime = 0.5f, ToggleOffsetX = -15;
constexpr float SmallScale = 0.6f, SmallLoadingScale = 0.65f;

// Only these two option types carry an item name, each in its own field, so the concrete type has
// to be tested.
std::string ItemNameOf(const BookScriptCmd_SelectBranchOption& cmd) {
    if (const auto* item = dynamic_cast<const BookScriptCmd_SelectBranchOption_Item*>(&cmd)) return item->itemName;
    if (const auto* list = dynamic_cast<const BookScriptCmd_SelectBranchOption_ItemList*>(&cmd)) return list->itemName;
    return "";
}

// The open book's own resource row takes precedence; without a book or a row, the name is looked
// up in the common item folder.
std::string PicturePathOf(const std::string& name) {
    if (BookContext::IsOpen())
        if (const auto row = BookContext::Current().configResList.FindRes(EResSubDir::item, name))
            return row->LocalPath();
    return "Books/common/item/" + name;
}

bool ChapterBoughtOut() {
    const auto book = CurrentBook();
    return book && book->IsUnlockChapterBuyOut(0);
}

} // namespace

REGISTER_COMPONENT(UIStorySelectItem)
REGISTER_COMPONENT(UIStorySelectItemWindow)

void UIStorySelectItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIStorySelectItem::OnClick);
}

void UIStorySelectItem::SetProperty(Ref<UIStorySelectItemWindow> window,
                                    const Shared<BookScriptCmd_SelectBranchOption>& cmd, int index, int itemCount,
                                    Vec2 position, float scale) {
    mWin = window;
    mCmd = cmd;
    mIndex = index;
    curItemCount = itemCount;
    mScale = scale;
    GetNode()->SetAnchoredPosition(position);
    GetNode()->SetLocalScale(scale);
    // A card may be bound again, so the old picture and effect are switched off and the loading
    // art returns until the new picture arrives.
    imgItem->SetActive(false);
    effClick->SetActive(false);
    imgItemLoading->SetActive(true);
    txtLoading->SetActive(true);
    // This reads mCmd and curItemCount, so both must be set before it.
    RefreshScaleAndBg();
    // Side by side, each card says what it is; a lone card leaves that to the button beneath it.
    std::string text = cmd->headMsg;
    TokenMatch::ReplaceRoleName(text);
    txtOption->SetText(text);
    txtOption->SetActive(itemCount > 1 && !text.empty());
    // The path is stored before the load starts, because OnPictureLoaded compares against it and
    // drops the result of an earlier binding.
    m_picturePath = PicturePathOf(ItemNameOf(*cmd));
    const std::string path = m_picturePath;
    if (const auto files = FileSystemMgr::Get())
        files->LoadFileFromDisk(path, {this, [this, path] { OnPictureLoaded(path); }});
}

void UIStorySelectItem::OnPictureLoaded(const std::string& path) {
    // A later binding of this card asked for another picture.
    if (path != m_picturePath) return;
    const auto texture = ResLoader::LoadTexture(path);
    // A texture that fails to load leaves the loading art in place, and the card can still be
    // selected.
    if (!texture) return;
    imgItem->SetSprite(Sprite::FromTexture(texture));
    imgItem->SetActive(true);
    imgItemLoading->SetActive(false);
    txtLoading->SetActive(false);
}

// A lone card gets its own background and full-size art, whatever it costs. Among several cards, a
// priced one takes the "buy" background with glow and star, a free one the plain background, and
// both shrink their art.
void UIStorySelectItem::RefreshScaleAndBg() {
    objBgGlow->SetActive(false);
    objBgStar->SetActive(false);
    std::string_view bg = bg_name_one;
    const bool single = curItemCount <= 1;
    if (!single) {
        const bool priced = mCmd->GetCost() > 0;
        bg = priced ? bg_name_buy : bg_name_normal;
        objBgGlow->SetActive(priced);
        objBgStar->SetActive(priced);
    }
    imgBG->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(std::string(bg), EAtlasType::Game));
    imgItem->GetNode()->SetLocalScale(single ? 1 : SmallScale);
    imgItemLoading->GetNode()->SetLocalScale(single ? 1 : SmallLoadingScale);
}

void UIStorySelectItem::OnSelected(bool selected) {
    m_selected = selected;
    // The size is worked out from mScale each time, not from the current scale, so repeated
    // selection does not add up: a card at 0.8 goes to 0.85 and back to 0.8.
    GetNode()->SetLocalScale(selected ? mScale + SelectedGrowth : mScale);
    effClick->SetActive(false);
    if (selected && mCmd->GetCost() > 0) {
        effClick->SetActive(true);
        Delay::After(ClickEffectTime, {this, [this] { effClick->SetActive(false); }});
    }
}

// The card does not mark itself as selected; the window calls OnSelected on every card, which also
// takes the mark off the previous one.
void UIStorySelectItem::OnClick() {
    if (mWin) mWin->SetSelectedItem(mIndex);
}

void UIStorySelectItemWindow::OnCreated() {
    UIWindow::OnCreated();
    itemSlot->SetActive(false);
}

void UIStorySelectItemWindow::AddItem(const Shared<BookScriptCmd_SelectBranchOption>& cmd) {
    const Ref<Node> node = itemSlot->Clone(itemParent);
    const Ref<UIStorySelectItem> item = node ? node->Get<UIStorySelectItem>() : Ref<UIStorySelectItem>();
    if (!item) return;
    node->SetActive(true);
    // The count comes from the whole block, not from the cards added so far, so the first card
    // already gets the layout for the final number.
    const int count = cmd->switchModule ? cmd->switchModule->GetButtonCmdList().Count() : 1;
    // The name joins the block's count and the card's index from zero: the second of three cards
    // looks for "Number31".
    const std::string slotName = Format("Number{0}{1}", count, mItemList.Count());
    Ref<Node> slot = GetNode();
    for (const Ref<Node>& place : posSlotList)
        if (place->Name() == slotName) slot = place;
    // The window's own node stands for "no slot found"; the card then sits at the centre at scale
    // 1. From a real slot only the x scale is taken, so slots should be scaled evenly.
    const float scale = slot == GetNode() ? 1 : slot->LocalScale().x;
    item->SetProperty(this, cmd, mItemList.Count(), count,
                      slot == GetNode() ? Vec2{} : Vec2{slot->LocalPosition().x, slot->LocalPosition().y}, scale);
    mItemList.push_back(item);
}

void UIStorySelectItemWindow::SetItemTip(const std::string& tip) {
    itemTip = tip;
    RefreshTip();
}

void UIStorySelectItemWindow::RefreshTip() {
    objItemTip->SetActive(!itemTip.empty());
    txtItemTip->SetText(itemTip);
}

void UIStorySelectItemWindow::SetSelectedItem(int index) {
    // Another tap on the selected card changes nothing, so the click effect does not replay and
    // the button is not bound again.
    if (index == curSelectIndex || index < 0 || index >= mItemList.Count()) return;
    curSelectIndex = index;
    for (int i = 0; i < mItemList.Count(); ++i) mItemList[i]->OnSelected(i == index);
    curSelectCmd = mItemList[index]->Cmd();
    objItemMask->SetActive(true);
    optionButton->SetActive(true);
    BindOptionButton();
}

void UIStorySelectItemWindow::BindOptionButton() {
    if (!curSelectCmd) return;
    optionButton->SetProperty(curSelectCmd, -1, curSelectCmd->GetHighCost(), false, false);
    // The button confirms on its own and has no sibling options, so its group is empty.
    optionButton->SetAllOptionItem({});
    SetChangePropCallBack();
}

// Installs the toggle with a callback that ends by calling this method again, so after each flip
// the toggle and the button's position follow the current cost and passes.
void UIStorySelectItemWindow::SetChangePropCallBack() {
    const bool toggle = PropData().HasChoicePassTicket() && optionButton->GetCost() >= 1 && !ChapterBoughtOut();
    optionButton->SetPropChangeIcon(toggle, false, {this, [this] {
                                                        // OnHideFinished resets the index, so a flip that
                                                        // arrives after it is ignored.
                                                        if (curSelectIndex < 0) return;
                                                        optionButton->SetItemPremium();
                                                        optionButton->PlayPropChangeAnim();
                                                        SetChangePropCallBack();
                                                    }});
    // The x position is set outright, not shifted, so repeated calls keep the button at -15 with
    // the toggle and at 0 without it.
    optionButton->GetNode()->SetAnchoredPosition(
        {toggle ? ToggleOffsetX : 0, optionButton->GetNode()->AnchoredPosition().y});
}

void UIStorySelectItemWindow::RefreshBtn() {
    // Before the first selection of a block, the button has not been bound to one of its commands.
    if (curSelectIndex >= 0) optionButton->Refresh();
}

void UIStorySelectItemWindow::OnClickShowTopButton() {
    if (const auto hud = UI::Get()->FindVisibleWindow<UIBookFloatingWindow>()) hud->ShowSettingPanel(false, false);
}

void UIStorySelectItemWindow::Show() {
    optionButton->SetActive(false);
    objItemTip->SetActive(false);
    objItemMask->SetActive(false);
    // IsHideAnimationPlaying answers true from here until PlayHideAnimation has called Hide, so a
    // caller that waits on it waits for as long as the window is up.
    isHideAnimationPlaying = true;
    UIWindow::Show();
}

void UIStorySelectItemWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    // A lone card is selected only now, because Show switches the button off; if it were selected
    // earlier, the index check would refuse to select it again and the button would stay hidden.
    if (mItemList.Count() == 1) SetSelectedItem(0);
    // Show has hidden the tip, so a text set before it needs this call to appear.
    RefreshTip();
}

void UIStorySelectItemWindow::PlayHideAnimation() {
    Hide();
    isHideAnimationPlaying = false;
}

void UIStorySelectItemWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    UIWindow::Clear(mItemList);
    itemTip.clear();
    // The next block starts without a selection, or its only card would never be selected and the story would stall.
    curSelectIndex = -1;
    curSelectCmd = nullptr;
}

void UIStorySelectItemWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    for (const auto& item : mItemList) item->SetActive(true);
}

void UIStorySelectItemWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    for (const auto& item : mItemList) item->SetActive(false);
}

} // namespace Zandrel
