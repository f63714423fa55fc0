/*
 * Shows the player's avatars and head frames on two pages of a card collection, with a tab line,
 * red dots and a currency bar on top. A tab tap only moves the collection; its onTopChanged then
 * moves the line and redraws the page that came to the front. Pages sort their entries, owned ones
 * first, and fill items cloned from a template. An item hands the whole sorted list and its place
 * in it to a detail window, which calls RefreshShow here on closing if something changed.
 */
#include "game/profile/avatar/UIAvatarSettingWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/avatar/UIAvatarDetailWindows.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/currency/UITopPanel.h"
#include "game/widgets/props/UIPropIcon.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {
namespace {

constexpr int FrameSize = 370, PriceSize = 295;
constexpr float Dimmed = 0.3f, HalfHead = 0.5f, LineSeconds = 0.23f, TicketEvery = 1;
constexpr int AvatarPage = 0, FramePage = 1;
constexpr int Female = 2, Male = 1;
constexpr int OwnFrame = -1, OwnAvatar = -2;

HeadFrameLogic& Heads() {
    return *LogicMgr::Get()->m_headFrameLogic;
}

/// The items a page has made, one more from the template whenever it needs it.
template <class Item>
Ref<Item> ItemAt(List<Ref<Item>>& items, const Ref<Item>& templateItem, const Ref<Node>& parent, int index) {
    // Grows the list until the index exists, so asking for index 4 of an empty list makes five
    // items. The template is hidden by its panel, which is why each clone is switched on.
    while (items.Count() <= index) {
        const Ref<Node> made = templateItem->OwnNode().Clone(parent);
        made->SetActive(true);
        items.push_back(made->template Get<Item>());
    }
    // An item hidden by HideFrom in an earlier refresh comes back into use here.
    items[index]->OwnNode().SetActive(true);
    return items[index];
}

template <class Item>
void HideFrom(List<Ref<Item>>& items, int count) {
    // Items past the count are hidden and kept, ready for a longer list.
    for (int i = count; i < items.Count(); ++i) items[i]->OwnNode().SetActive(false);
}

List<int> SortedSculptures(int sex) {
    auto rows = Config::Get()->head_sculpture->GetHeadSculptureListBySex(sex);
    // Owned sculptures come first, each group by rising id: owned 7 and 3 with unowned 1 give 3,
    // 7, 1.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const bool ownA = Heads().HasAvatar(a->headId), ownB = Heads().HasAvatar(b->headId);
        return ownA != ownB ? ownA : a->headId < b->headId;
    });
    List<int> ids;
    for (const auto& row : rows) ids.push_back(row->headId);
    return ids;
}

} // namespace

REGISTER_COMPONENT(UIAvatarFrameItem)
REGISTER_COMPONENT(UIGameAvatarItem)
REGISTER_COMPONENT(UIAvatarSettingWindow)
REGISTER_COMPONENT(UIAvatarFramePanel)
REGISTER_COMPONENT(UIGameAvatarPanel)

// Frame items

void UIAvatarFrameItem::OnCreated() {
    btnItem->onClick.Add(this, &UIAvatarFrameItem::OnClickItem);
}

void UIAvatarFrameItem::RefreshShow(const List<Shared<ConfigHeadFrame>>& list, int index) {
    // The list and index are kept for the tap, so paging in the detail window follows the order of
    // this page.
    m_list = list;
    m_index = index;
    const ConfigHeadFrame& row = *list[index];
    imgAvatarFrame->RefreshShow(row.frameId, {}, FrameSize);
    const bool current = UserData().m_iHeadFrameId == row.frameId;
    const bool owned = Heads().HasAvatarFrame(row);
    // The same rule as the detail window's ShowButton: unowned with a cost count below 1 is
    // locked, and any other unowned frame shows its price.
    const bool locked = !owned && row.GetCostCount() < 1;
    // Only a frame that is owned and not in use is drawn at full strength; the one in use is
    // dimmed under its selection mark.
    canvasGroup->SetAlpha(owned && !current ? 1 : Dimmed);
    imgSelect->SetActive(current);
    imgLock->SetActive(!current && locked);
    panelCost->SetActive(!owned && !locked);
    if (!owned && !locked) {
        imgIcon->RefreshShow(row.GetCost(), {}, FrameSize);
        txtCost->SetLiteralText(std::to_string(row.GetCostCount()));
    }
    // Reads the flag without clearing it. Only opening the frame's detail window does that, so
    // scrolling past a frame leaves it new.
    imgNew->SetActive(ISavedPrefs::GetBool(std::to_string(row.frameId), false, true));
}

void UIAvatarFrameItem::OnClickItem() {
    UI::Get()->GetWindow<UIHeadFrameDetailWindow>()->ShowWindow(m_list, m_index);
}

// Avatar items

void UIGameAvatarItem::OnCreated() {
    btnItem->onClick.Add(this, &UIGameAvatarItem::OnClickHead);
}

void UIGameAvatarItem::RefreshShow(const List<int>& listIds, int index) {
    m_listIds = listIds;
    m_index = index;
    m_iHeadId = listIds[index];
    uiHeadPanel->RefreshHeadIcon(m_iHeadId, 0);
    const bool current = Heads().IsAvatarEquip(m_iHeadId);
    const bool owned = Heads().HasAvatar(m_iHeadId);
    const Shared<ConfigHeadSculpture> row =
        m_iHeadId == 0 ? nullptr : Config::Get()->head_sculpture->GetConfigHeadSculpture(m_iHeadId);
    // Id 0 has no row, so it counts as locked if it is not owned. This also guarantees a row
    // wherever the price is shown below.
    const bool locked = !owned && (!row || row->GetCostCount() < 1);
    canvasBottom->SetAlpha(owned ? 1 : Dimmed);
    // The avatar in use takes half strength whether or not it is owned; the others are full when
    // owned and dimmed when not.
    canvasAvatar->SetAlpha(current ? HalfHead : owned ? 1 : Dimmed);
    imgSelect->SetActive(current);
    imgLock->SetActive(locked);
    costPanel->SetActive(!owned && !locked);
    if (!owned && !locked) {
        imgIcon->RefreshShow(row->GetCost(), {}, PriceSize);
        txtCount->SetLiteralText(std::to_string(row->GetCostCount()));
    }
    // An avatar without a prop, id 0 among them, never carries the new mark.
    const Shared<DataProp> prop = m_iHeadId == 0 ? nullptr : PropData().FindProp(m_iHeadId);
    imgNew->SetActive(prop && prop->redPoint && prop->redPoint->State());
}

void UIGameAvatarItem::OnClickHead() {
    UI::Get()->GetWindow<UIAvatarSculptureDetailWindow>()->ShowWindow(m_listIds, m_index);
}

// The window

List<Shared<ConfigHeadFrame>> UIAvatarSettingWindow::SortedFrames() {
    List<Shared<ConfigHeadFrame>> rows = Config::Get()->picture_frame->values();
    // Owned frames first, then by id. As ownership is part of the order, buying a frame can move
    // it to another place at the next refresh.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const bool ownA = Heads().HasAvatarFrame(*a), ownB = Heads().HasAvatarFrame(*b);
        return ownA != ownB ? ownA : a->frameId < b->frameId;
    });
    return rows;
}

List<int> UIAvatarSettingWindow::SortedAvatars(int& femaleCount) {
    // One flat list serves both sections: id 0 at index 0, then the female ids, then the male
    // ones. femaleCount tells the caller where the male part begins, and the detail window can
    // page through all of them in one run.
    List<int> ids{0};
    const List<int> female = SortedSculptures(Female), male = SortedSculptures(Male);
    femaleCount = female.Count();
    for (int id : female) ids.push_back(id);
    for (int id : male) ids.push_back(id);
    return ids;
}

void UIAvatarFramePanel::OnCreated() {
    // The template must stay out of sight; ItemAt makes the visible items from it.
    uIAvatarFrameItem->OwnNode().SetActive(false);
}

void UIAvatarFramePanel::ShowPanel() {
    // Stopped first, since a scroll still under way from the last visit would carry the list off
    // the position set next.
    scollRect->StopMovement();
    scollRect->SetVerticalPosition(1);
}

void UIAvatarFramePanel::RefreshShow() {
    const List<Shared<ConfigHeadFrame>> frames = UIAvatarSettingWindow::SortedFrames();
    for (int i = 0; i < frames.Count(); ++i)
        ItemAt(listAvatarFrameItems, uIAvatarFrameItem, content, i)->RefreshShow(frames, i);
    HideFrom(listAvatarFrameItems, frames.Count());
}

void UIGameAvatarPanel::OnCreated() {
    prefUIGameAvatarItem->OwnNode().SetActive(false);
}

void UIGameAvatarPanel::ShowPanel() {
    scrollRect->StopMovement();
    scrollRect->SetVerticalPosition(1);
}

void UIGameAvatarPanel::RefreshShow() {
    int femaleCount = 0;
    const List<int> ids = UIAvatarSettingWindow::SortedAvatars(femaleCount);
    // Index 0, the avatar with id 0, has an item of its own outside both sections, which is why
    // the sections start at 1.
    myAvatarItem->RefreshShow(ids, 0);
    for (int i = 0; i < femaleCount; ++i)
        ItemAt(m_listFemaleItems, prefUIGameAvatarItem, femaleContent, i)->RefreshShow(ids, 1 + i);
    HideFrom(m_listFemaleItems, femaleCount);
    // With three female and two male ids the list holds six: 6 - 1 - 3 gives 2 male items, at
    // indices 4 and 5.
    const int maleCount = ids.Count() - 1 - femaleCount;
    for (int i = 0; i < maleCount; ++i)
        ItemAt(m_listMaleItems, prefUIGameAvatarItem, maleContent, i)->RefreshShow(ids, 1 + femaleCount + i);
    HideFrom(m_listMaleItems, maleCount);
    // Each section's frame grows round its items.
    for (const auto& [section, items] : {std::pair{femalPanel, femaleContent}, {malePanel, maleContent}}) {
        // The layout has to run before the size is read; otherwise the section would take the
        // height from before items were added or hidden. Items 600 high with an offset of 80 make
        // a section of 680.
        UtilUI::ForceRefresh(items);
        section->SetHeight(items->Size().y + m_fOffsetY);
    }
}

void UIAvatarSettingWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnAvatarTab->onClick.Add(this, &UIAvatarSettingWindow::OnClickGameAvatar);
    btnFrameTab->onClick.Add(this, &UIAvatarSettingWindow::OnClcikAvatarFrame);
    // Added in the order of the page numbers, because ShowPage passes AvatarPage or FramePage to
    // JumpTo as the line's target.
    uiTweenerLine->Add(imgAvatarToggle);
    uiTweenerLine->Add(imgFrameToggle);
    cardCollection->SpawnRegister(AvatarPage, uIGameAvatarPanel->GetNode());
    cardCollection->SpawnRegister(FramePage, uiAvatarFramePanel->GetNode());
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int page) { OnTopChange(page); });
    uiTopPanel->onBack.Add(this, &UIAvatarSettingWindow::OnClickClose);
    uiTopPanel->diamondTap = {this, &UIAvatarSettingWindow::OnClickDiamond};
    uiTopPanel->rMoneyTap = {this, &UIAvatarSettingWindow::OnClickRmoney};
}

void UIAvatarSettingWindow::ShowWindow(bool isShowAnim, Action<> backCallBack) {
    // Both values are set before Show(), as OnShowTweenComplete and OnClickClose depend on them.
    m_bIsShowTopAnim = isShowAnim;
    m_backCallBack = std::move(backCallBack);
    Show();
    uiTopPanel->ResetPanel();
    // With the animation wanted, the bar starts hidden and comes in only when the window's own
    // opening is complete.
    if (m_bIsShowTopAnim) uiTopPanel->HideContent();
    m_fDeltaTime = 0;
    m_fTicketCheck = 0;
    uIGameAvatarPanel->ShowPanel();
    uiAvatarFramePanel->ShowPanel();
    cardCollection->MoveToImmediately(AvatarPage, false);
    cardCollection->Refresh(false);
    // Placed with no line time, so the window opens with the line already under the avatar tab. It
    // also sets m_bShowAvatar, which RefreshShow needs to choose the page.
    ShowPage(true, 0);
    RefreshShow();
    UpdateShow();
}

void UIAvatarSettingWindow::ShowPage(bool avatars, float lineSeconds) {
    m_bShowAvatar = avatars;
    uiTweenerLine->JumpTo(avatars ? AvatarPage : FramePage, lineSeconds);
}

void UIAvatarSettingWindow::OnTopChange(int page) {
    ShowPage(page == AvatarPage, LineSeconds);
    // Only the page now in front is redrawn, so a change made while the other page was showing is
    // picked up here.
    if (page == AvatarPage)
        uIGameAvatarPanel->RefreshShow();
    else
        uiAvatarFramePanel->RefreshShow();
}

void UIAvatarSettingWindow::RefreshShow() {
    // The page behind is left alone; OnTopChange redraws it when it comes forward.
    if (m_bShowAvatar)
        uIGameAvatarPanel->RefreshShow();
    else
        uiAvatarFramePanel->RefreshShow();
    RefreshDiamond();
    RefreshHeadFrame();
}

void UIAvatarSettingWindow::RefreshDiamond() {
    uiTopPanel->RefreshTopUI();
}

void UIAvatarSettingWindow::RefreshHeadFrame() {
    uiHeadPanel->RefreshShow(OwnFrame, OwnAvatar, 0);
}

void UIAvatarSettingWindow::UpdateShow() {
    const ProfileLogic& profile = *LogicMgr::Get()->m_ProfileLogic;
    // The names cross here: HasNewHeadFrame() drives the dot on the frame tab, while
    // HasNewAvatarFrame() drives the one on the avatar tab.
    ToggleFrameRedPoint->SetActive(profile.HasNewHeadFrame());
    ToggleAvatarRedPoint->SetActive(profile.HasNewAvatarFrame());
}

void UIAvatarSettingWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    // ShowWindow draws the dots once; after RedDotAfter seconds they are read again on each frame,
    // so marks cleared in a detail window disappear without a call from it.
    if (m_fDeltaTime >= RedDotAfter) UpdateShow();
    m_fTicketCheck += Time::Delta();
    if (m_fTicketCheck < TicketEvery) return;
    // The count restarts from zero and drops what ran over, so checks are at least TicketEvery
    // apart, not exactly.
    m_fTicketCheck = 0;
    uiTopPanel->CheckTicketTimer();
}

void UIAvatarSettingWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    if (m_bIsShowTopAnim) uiTopPanel->PlayShowAnim();
}

void UIAvatarSettingWindow::OnClickGameAvatar() {
    // Neither the line nor the page is touched here; both follow through onTopChanged, so a tap
    // and any other page change take one path.
    cardCollection->MoveTo(AvatarPage, LineSeconds);
}

void UIAvatarSettingWindow::OnClcikAvatarFrame() {
    cardCollection->MoveTo(FramePage, LineSeconds);
}

void UIAvatarSettingWindow::OnClickClose() {
    const auto close = [this] {
        Hide();
        // The callback is taken out of the member before it runs. It is called once only, and if
        // it opens this window again, the new callback it stores is not wiped afterwards.
        if (const Action<> back = std::exchange(m_backCallBack, {})) back();
    };
    if (!m_bIsShowTopAnim) return close();
    // With the bar animated, hiding the window and calling back are handed to the bar's hide
    // animation instead of running at once.
    uiTopPanel->PlayHideAnim({this, close});
}

Action<> UIAvatarSettingWindow::BarBack() {
    // Given to the shops as their way back: the bar was animated away before they opened, and this
    // brings it in again.
    return {this, [this] { uiTopPanel->PlayShowAnim(); }};
}

void UIAvatarSettingWindow::OnClickDiamond() {
    uiTopPanel->PlayHideAnim();
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::HeadFrame, {}, true, BarBack());
}

void UIAvatarSettingWindow::OnClickRmoney() {
    uiTopPanel->PlayHideAnim();
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby, {}, true,
                                                      BarBack());
}

void UIAvatarSettingWindow::HandleEscape() {
    // Takes the same path as the back button, so the bar's animation and the stored callback are
    // not skipped.
    OnClickClose();
}

} // namespace Zandrel
