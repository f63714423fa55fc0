/*
 * Lets the player tick styles and tags and choose and/or matching, working on the window's own
 * copies of both selections. ShowWindow must store the copies before Show, which fills the panels
 * and sets the toggles from them. A tapped entry reports its name to the window, which flips it in
 * the matching set, while the entry flips its own mark. Mark and set are separate state, so
 * whatever changes one must change the other.
 */
#include "game/wardrobe/windows/filter/UIWardrobeFilterWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {
namespace {

/// Puts the name in the set, or takes it out when it is there.
void Flip(std::set<std::string>& set, const std::string& name) {
    // A result of 0 from erase means the name was absent, so it is added: flipping b in {a, b}
    // leaves {a}, and flipping it again brings back {a, b}.
    if (!set.erase(name)) set.insert(name);
}

} // namespace

REGISTER_COMPONENT(UIWardrobeFilterItemBase)
REGISTER_COMPONENT(UIWardrobeFilterStyleItem)
REGISTER_COMPONENT(UIWardrobeFilterTagItem)
REGISTER_COMPONENT(UIWardrobeFilterPanel)
REGISTER_COMPONENT(UIWardrobeFilterWindow)

void UIWardrobeFilterItemBase::OnCreated() {
    // The handler is a pointer to a virtual method, so a tap runs the override of a style or tag
    // entry without a second subscription there.
    btnItem->onClick.Add(this, &UIWardrobeFilterItemBase::OnClickItem);
}

// Keeps what a later tap has to report; the selected flag and the picture name are left to the
// overrides, which have the nodes to show them.
void UIWardrobeFilterItemBase::SetData(IWardrobeFilterItemListener* listener, EWardrobeFilterType type, bool,
                                       const std::string& name, const std::string&) {
    mListener = listener;
    mType = type;
    mName = name;
}

void UIWardrobeFilterItemBase::CancelSelected() {}

void UIWardrobeFilterItemBase::OnClickItem() {
    if (mListener) mListener->OnClickItem(mType, mName);
}

void UIWardrobeFilterStyleItem::SetData(IWardrobeFilterItemListener* listener, EWardrobeFilterType type, bool selected,
                                        const std::string& name, const std::string& bgName) {
    UIWardrobeFilterItemBase::SetData(listener, type, selected, name, bgName);
    txtName->SetText(name);
    const Shared<Sprite> sprite = UIAtlasMgr::Get()->GetSpriteByName(bgName, EAtlasType::Lobby);
    imgBg->SetSprite(sprite);
    imgBg->GetNode()->SetActive(bool(sprite));
    objSelected->SetActive(selected);
}

void UIWardrobeFilterStyleItem::CancelSelected() {
    objSelected->SetActive(false);
}

// The mark is inverted without asking the window, so it matches the window's set because SetData
// starts it from that set and a tap flips both once.
void UIWardrobeFilterStyleItem::OnClickItem() {
    UIWardrobeFilterItemBase::OnClickItem();
    objSelected->SetActive(!objSelected->IsActiveSelf());
}

void UIWardrobeFilterTagItem::SetData(IWardrobeFilterItemListener* listener, EWardrobeFilterType type, bool selected,
                                      const std::string& name, const std::string& bgName) {
    UIWardrobeFilterItemBase::SetData(listener, type, selected, name, bgName);
    txtName->SetText(name);
    objSelected->SetActive(selected);
}

void UIWardrobeFilterTagItem::CancelSelected() {
    objSelected->SetActive(false);
}

void UIWardrobeFilterTagItem::OnClickItem() {
    UIWardrobeFilterItemBase::OnClickItem();
    objSelected->SetActive(!objSelected->IsActiveSelf());
}

void UIWardrobeFilterPanel::OnCreated() {
    itemBaseBlueprint->SetActive(false);
    btnArrow->onClick.Add(this, &UIWardrobeFilterPanel::OnClickArrowBtn);
}

Ref<UIWardrobeFilterItemBase> UIWardrobeFilterPanel::EntryAt(int index) {
    while (itemList.Count() <= index)
        itemList.push_back(itemBaseBlueprint->Clone(elementList)->Get<UIWardrobeFilterItemBase>());
    // The entry may be off, either as a fresh clone of the hidden template or because HideFrom
    // switched it off in an earlier refresh.
    itemList[index]->GetNode()->SetActive(true);
    return itemList[index];
}

void UIWardrobeFilterPanel::HideFrom(int count) {
    for (int i = count; i < itemList.Count(); ++i) itemList[i]->GetNode()->SetActive(false);
}

void UIWardrobeFilterPanel::RefreshStyleList(IWardrobeFilterItemListener* listener,
                                             const std::set<std::string>& selected) {
    int index = 0;
    if (const auto& styles = Config::Get()->wardrobe_style)
        for (const auto& [id, row] : styles->values()) {
            // The text is both label and key: it is looked up in the selected set and reported by
            // a tap, so two rows with equal text would share one selection.
            const std::string name = TryText(row->name);
            EntryAt(index++)->SetData(listener, EWardrobeFilterType::Style, selected.contains(name), name, row->bgName);
        }
    // With 8 entries from an earlier refresh and 5 rows now, entries 5 to 7 are hidden; without a
    // table index stays 0 and the whole list is hidden.
    HideFrom(index);
}

void UIWardrobeFilterPanel::RefreshTagList(IWardrobeFilterItemListener* listener,
                                           const std::set<std::string>& selected) {
    int index = 0;
    if (const auto& tags = Config::Get()->wardrobe_tag)
        for (const auto& [id, row] : tags->values()) {
            const std::string name = TryText(row->name);
            EntryAt(index++)->SetData(listener, EWardrobeFilterType::Tag, selected.contains(name), name, "");
        }
    HideFrom(index);
}

void UIWardrobeFilterPanel::CancelSelected() {
    for (const Ref<UIWardrobeFilterItemBase>& entry : itemList) entry->CancelSelected();
}

void UIWardrobeFilterPanel::OnClickArrowBtn() {
    // The arrow's vertical scale is the record of the fold state: above 0 is open, so a click
    // turns 1 into -1 and hides the list, and the next click undoes both.
    const bool open = imgArrow->LocalScale().y > 0;
    imgArrow->SetLocalScale(Vec3{1, open ? -1.f : 1.f, 1});
    elementList->SetActive(!open);
}

void UIWardrobeFilterWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnReset->onClick.Add(this, &UIWardrobeFilterWindow::OnClickResetBtn);
    btnConfirm->onClick.Add(this, &UIWardrobeFilterWindow::OnClickConfirmBtn);
    // Both handlers ignore being switched off, so when the choice moves from one toggle to the
    // other, the one switched on decides the logic.
    toggleAnd->onValueChanged.Add({this, [this](bool on) {
                                       if (on) OnToggleChanged(toggleAnd);
                                   }});
    toggleOr->onValueChanged.Add({this, [this](bool on) {
                                      if (on) OnToggleChanged(toggleOr);
                                  }});
}

void UIWardrobeFilterWindow::ShowWindow(const std::set<std::string>& styles, const std::set<std::string>& tags,
                                        EWardrobeFilterLogic logic) {
    CompletePendingHide();
    mCurrentSelectedStyleSet = styles;
    mCurrentSelectedTagSet = tags;
    mWardrobeFilterLogic = logic;
    Show();
}

void UIWardrobeFilterWindow::Show() {
    UIPopupWindow::Show();
    RefreshList();
    RefreshToggleShow();
}

void UIWardrobeFilterWindow::RefreshList() {
    stylePanel->RefreshStyleList(this, mCurrentSelectedStyleSet);
    const auto& tags = Config::Get()->wardrobe_tag;
    // A missing or empty tag table hides the whole tag panel and skips its refresh.
    const bool anyTag = tags && !tags->values().empty();
    tagPanel->GetNode()->SetActive(anyTag);
    if (anyTag) tagPanel->RefreshTagList(this, mCurrentSelectedTagSet);
}

void UIWardrobeFilterWindow::RefreshToggleShow() {
    // The toggles are set without notifying, so showing the stored logic does not run
    // OnToggleChanged.
    const bool any = mWardrobeFilterLogic == EWardrobeFilterLogic::Or;
    (any ? toggleOr : toggleAnd)->SetOnWithoutNotify(true);
    (any ? toggleAnd : toggleOr)->SetOnWithoutNotify(false);
}

void UIWardrobeFilterWindow::OnToggleChanged(const Ref<Toggle>& toggle) {
    if (!toggle->IsOn()) return;
    // The logic depends on the node's name in the layout: "and" gives And, and a node with another
    // name gives Or.
    mWardrobeFilterLogic = toggle->GetNode()->Name() == "and" ? EWardrobeFilterLogic::And : EWardrobeFilterLogic::Or;
}

void UIWardrobeFilterWindow::OnClickItem(EWardrobeFilterType type, const std::string& name) {
    if (type == EWardrobeFilterType::Style) Flip(mCurrentSelectedStyleSet, name);
    if (type == EWardrobeFilterType::Tag) Flip(mCurrentSelectedTagSet, name);
}

// A reset clears the wardrobe's filter at once, even if the window is then closed without confirming.
void UIWardrobeFilterWindow::OnClickResetBtn() {
    WardrobeMgr& manager = *WardrobeMgr::Get();
    const bool filtered = manager.IsHaveFilter();
    stylePanel->CancelSelected();
    tagPanel->CancelSelected();
    // Clearing the marks leaves the sets untouched, so they are emptied too; otherwise the next
    // tap would remove a name while its entry turned to ticked.
    mCurrentSelectedStyleSet.clear();
    mCurrentSelectedTagSet.clear();
    if (filtered) manager.ClearFilter();
}

// The menus change only for a new selection that matches something; the logic alone is not a change.
void UIWardrobeFilterWindow::OnClickConfirmBtn() {
    WardrobeMgr& manager = *WardrobeMgr::Get();
    if (mCurrentSelectedStyleSet == manager.GetSelectedStyleSet() &&
        mCurrentSelectedTagSet == manager.GetSelectedTagSet())
        return Hide();
    const WardrobeFilter wanted{mCurrentSelectedStyleSet, mCurrentSelectedTagSet, mWardrobeFilterLogic};
    // The search is tried with the window's copies first, so a selection without results leaves
    // the window open with its ticks for the player to adjust.
    if (manager.GetFilterFirstMenuList(wanted).empty()) {
        Dialogs::Toast("^text_no_search_results");
        return;
    }
    Hide();
}

void UIWardrobeFilterWindow::OnClickCloseArea() {
    Hide();
}

} // namespace Zandrel
