/*
 * Lays out the player's props in lines of places and opens a description by the line of the chosen
 * one. RefreshBag rebuilds the lines from the prop data in the stored order. A click passes from
 * the item to its owner's ShowDescription or HideDescription, while OnFrame renews the remaining
 * times about once a second. An item that finds its time has run out calls RefreshBag itself, so
 * lines may be replaced while they are being walked. The sort window stores the new order and then
 * calls back into the bag.
 */
#include "game/profile/bag/UIBagWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Time.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/bag/UIBagUsageWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/buttons/CloseBtnAnim.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr int DayLimit = 1;
constexpr float RefreshSeconds = 1;
// The pointer above the description stands in this.
constexpr float PointerRoom = 40;
constexpr const char* SortNames[] = {"^text_recent_receive", "^text_expire_soon", "^text_same_type"};
// The place's ground, warm while it is chosen.
constexpr Color SelectedGround = Color::FromBytes(0xF2, 0xB6, 0x4C, 0x55),
                Ground = Color::FromBytes(0xFF, 0xFF, 0xFF, 0x14);

/// Entries without an end sort after every timed one.
int64_t EndOf(const DataProp& prop) {
    return prop.expireTime == 0 ? std::numeric_limits<int64_t>::max() : prop.expireTime;
}

// A negative end time keeps a prop out of the bag, as does a row whose showBag is not 1. A prop
// without a row is still listed.
bool Listed(const DataProp& prop) {
    if (prop.expireTime < 0) return false;
    const auto row = Config::Get()->prop->GetPropByPropType(prop.propId);
    return !row || row->showBag == 1;
}

std::string LeftTime(const DataProp& prop) {
    return UtilString::GetRemainTimeStr(prop.expireTime, DayLimit, EMulTextType::FirstUpper);
}

} // namespace

REGISTER_COMPONENT(UIBagItem)
REGISTER_COMPONENT(UIBagLine)
REGISTER_COMPONENT(UIBagWindow)
REGISTER_COMPONENT(UIBagSortWindow)

void UIBagItem::OnCreated() {
    btnItem->onClick.Add(this, &UIBagItem::OnClickItemButton);
    imgIcon->OwnNode().SetActive(false);
    txtCount->SetActive(false);
}

// The line and slot are the item's indices in the window's BagLines, handed back on a click so
// that the window can find it again. A prop without a row gets no icon, count or remaining time,
// but can still be chosen.
void UIBagItem::Init(const Shared<DataProp>& entry, int line, int slot) {
    prop = entry;
    m_line = line;
    m_slot = slot;
    imgBg->SetEnabled(true);
    if (Config::Get()->prop->GetPropByPropType(entry->propId)) {
        LeftTimePanel->SetActive(entry->expireTime > 0);
        txtCount->SetActive(true);
        txtCount->SetLiteralText(Concat(entry->propNum));
        imgIcon->OwnNode().SetActive(true);
        imgIcon->RefreshShow({entry->propId, entry->propNum, entry->expireTime}, {}, IconSize);
    } else {
        LeftTimePanel->SetActive(false);
    }
    RefreshShow();
    btnItem->SetInteractable(true);
}

// With a null prop, clicks and time updates return early, so a blank place needs no other guard.
void UIBagItem::SetBlank() {
    prop = nullptr;
    imgBg->SetEnabled(false);
    LeftTimePanel->SetActive(false);
    imgRedPoint->SetActive(false);
    btnItem->SetInteractable(false);
}

void UIBagItem::RefreshShow() {
    imgRedPoint->SetActive(prop && prop->redPoint && prop->redPoint->State());
    RefreshPropLeftTime();
}

void UIBagItem::RefreshPropLeftTime() {
    if (!prop || prop->expireTime <= 0) return;
    // RefreshBag may destroy the line this item belongs to, so return at once and touch no member
    // afterwards. An end time equal to the server time does not count as run out yet.
    if (prop->expireTime < UtilTime::GetServerTime()) {
        if (owner) owner->RefreshBag();
        return;
    }
    txtLeftTime->SetLiteralText(LeftTime(*prop));
}

void UIBagItem::SetState(bool selected) {
    m_bIsSelect = selected;
    // Choosing a prop clears its red point, and the refresh takes the dot off the place.
    if (selected && prop) {
        prop->SetRedPoint(false);
        RefreshShow();
    }
    imgBg->SetColor(selected ? SelectedGround : Ground);
}

void UIBagItem::OnClickItemButton() {
    if (!prop || !owner) return;
    if (m_bIsSelect) {
        SetState(false);
        owner->HideDescription();
    } else {
        // ShowDescription comes back to SetState through SetDescriptionState, which also deselects
        // the place chosen before.
        SetState(true);
        owner->ShowDescription(prop, m_line, m_slot);
    }
}

void UIBagWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    prefBagLine->SetActive(false);
    btnSort->onClick.Add(this, &UIBagWindow::OnClickSortTypeButton);
    btnHowToUse->onClick.Add(this, &UIBagWindow::OnHowToUseClick);
    btnBack->onClick.Add(this, &UIBagWindow::OnClickBackButton);
    closeBtnAnim = btnBack->OwnNode().GetOrAdd<CloseBtnAnim>();
    closeBtnAnim->closeBtnType = ECloseBtnType::close;
}

void UIBagWindow::Show() {
    UIPopupWindow::Show();
    m_bClosing = false;
    RefreshBag();
    // The button stays hidden while the window arrives; OnShowTweenComplete turns it on and plays
    // it in.
    btnBack->OwnNode().SetActive(false);
}

void UIBagWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    btnBack->OwnNode().SetActive(true);
    closeBtnAnim->PlayShowAnim();
}

// Stable sorting keeps the incoming order among equals. By expiry, end times 0, 500 and 300 come
// out as 300, 500, 0, since 0 means no end. The default order puts the latest getDate first.
List<Shared<DataProp>> UIBagWindow::Sorted(List<Shared<DataProp>> props, EBagSortType type) {
    switch (type) {
        case EBagSortType::ExpiringSoon:
            std::stable_sort(props.begin(), props.end(),
                             [](const auto& a, const auto& b) { return EndOf(*a) < EndOf(*b); });
            break;
        case EBagSortType::SameType:
            std::stable_sort(props.begin(), props.end(), [](const auto& a, const auto& b) {
                return a->propId != b->propId ? a->propId < b->propId : EndOf(*a) < EndOf(*b);
            });
            break;
        default:
            std::stable_sort(props.begin(), props.end(),
                             [](const auto& a, const auto& b) { return a->getDate > b->getDate; });
            break;
    }
    return props;
}

void UIBagWindow::RefreshBag() {
    DataCenterProp& data = PropData();
    const List<Shared<DataProp>> props = data.m_lstProps;
    sortType = int(UserData().GetCurrentBagSortType());
    // The clamp keeps a stored value outside 0 to 2 from reading past the names.
    txtSortType->SetText(SortNames[std::clamp(sortType, 0, 2)]);
    if (props.empty()) {
        NoItemPanel->SetActive(true);
        bagContentPanel->SetActive(false);
        return;
    }
    NoItemPanel->SetActive(false);
    bagContentPanel->SetActive(true);
    TakePlace->SetActive(false);
    // The selection is dropped along with the lines, because currentProp refers to an item in one
    // of them.
    for (const Ref<UIBagLine>& line : BagLines) line->OwnNode().Destroy();
    BagLines.clear();
    dueProps.clear();
    currentProp = nullptr;
    mCurSelectProp = nullptr;

    const auto addLine = [this] {
        const Ref<UIBagLine> line = prefBagLine->OwnNode().Clone(UIBagItemPanel)->Get<UIBagLine>();
        line->SetActive(true);
        // Each line carries its own item template, which stays hidden and is cloned once per
        // place.
        line->prefBagItem->SetActive(false);
        for (int i = 0; i < ITEMPERLINE; ++i) {
            const Ref<UIBagItem> item = line->prefBagItem->Clone(line->GetNode())->Get<UIBagItem>();
            item->SetActive(true);
            item->owner = this;
            item->SetBlank();
            line->bagItems.push_back(item);
        }
        BagLines.push_back(line);
    };
    // MINLINE lines exist however few props there are; the loop below adds another whenever the
    // next prop would fall past the last line.
    for (int i = 0; i < MINLINE; ++i) addLine();
    int c = 0;
    for (const Shared<DataProp>& entry : Sorted(props, EBagSortType(sortType))) {
        if (DataCenterProp::IsPropDue(entry)) {
            dueProps.push_back(entry);
            continue;
        }
        if (!Listed(*entry)) continue;
        while (c / ITEMPERLINE >= BagLines.Count()) addLine();
        BagLines[c / ITEMPERLINE]->bagItems[c % ITEMPERLINE]->Init(entry, c / ITEMPERLINE, c % ITEMPERLINE);
        ++c;
    }
    // Due props are only gathered during the walk and leave the data here, once the places are
    // filled.
    for (const Shared<DataProp>& due : dueProps) data.RemoveProp(due);
    TakePlace->SetAsLastSibling();
}

void UIBagWindow::OnClickSortTypeButton() {
    UI::Get()->GetWindow<UIBagSortWindow>()->ShowWindow({this, &UIBagWindow::ChangeSortType});
}

void UIBagWindow::ChangeSortType() {
    // sortType is the order the bag was last built with, so picking the same one again costs no
    // rebuild and keeps an open description.
    if (int(UserData().GetCurrentBagSortType()) != sortType) RefreshBag();
}

void UIBagWindow::OnClickBackButton() {
    // Only the first request gets through until Show resets the flag, so further clicks or Escape
    // during the hide animation do nothing.
    if (std::exchange(m_bClosing, true)) return;
    // The button may still be on its way in: closing then does not wait for it.
    if (!btnBack->OwnNode().IsActive()) return CloseBag();
    closeBtnAnim->PlayHideAnim({this, &UIBagWindow::CloseBag});
}

void UIBagWindow::CloseBag() {
    // The sort window holds a callback into this one, so it is closed along with the bag.
    if (const auto sort = UI::Get()->FindWindow<UIBagSortWindow>(); sort && sort->IsVisible()) sort->Hide();
    // Choosing props has cleared red points, so the dots outside the bag are refreshed on leaving.
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
    Hide();
}

void UIBagWindow::HandleEscape() {
    OnClickBackButton();
}

void UIBagWindow::OnHowToUseClick() {
    if (mCurSelectProp) UI::Get()->GetWindow<UIBagUsageWindow>()->ShowWindow(mCurSelectProp->propId);
}

void UIBagWindow::ShowDescription(const Shared<DataProp>& entry, int line, int slot) {
    mCurSelectProp = entry;
    TakePlace->SetActive(true);
    TakePlace->SetSiblingIndex(line + 1);
    const auto row = Config::Get()->prop->GetPropByPropType(entry->propId);
    txtName->SetText(row ? row->GetPropName() : std::string());
    txtRuleContent->SetText(row ? row->GetPropDes() : std::string());
    txtUsageContent->SetText(row ? row->GetPropUsage() : std::string());
    btnHowToUse->SetActive(row && row->usageCount > 0);
    panelExpire->SetActive(entry->expireTime > 0);
    // The order matters from here on: the texts are set, so the panel can be laid out, its height
    // read, and the list rebuilt around it. Only then does SetDescriptionState read the chosen
    // item's position for the pointer.
    UtilUI::ForceRefresh(imgDescriptionBG);
    Layout::RebuildNow(imgDescriptionBG);
    Layout::RebuildNow(imgDescriptionBG);
    TakePlace->SetHeight(imgDescriptionBG->Size().y + PointerRoom);
    Layout::RebuildNow(UIBagItemPanel);
    SetDescriptionState(line, slot);
    // Makes the next OnFrame write the expiry text without waiting for the second to pass.
    needRefresh = true;
}

// Does not recolour the place; OnClickItemButton has already deselected it before calling this.
void UIBagWindow::HideDescription() {
    TakePlace->SetActive(false);
    currentProp = nullptr;
    mCurSelectProp = nullptr;
}

void UIBagWindow::SetDescriptionState(int line, int slot) {
    const Ref<UIBagItem> chosen = BagLines[line]->bagItems[slot];
    // The previous place is deselected before currentProp moves on, or two places would stay
    // highlighted.
    if (currentProp && currentProp != chosen) currentProp->SetState(false);
    currentProp = chosen;
    const Vec3 at = chosen->GetNode()->Position();
    // Only the x follows the chosen item; the pointer keeps its own height and depth.
    imgArray->SetPosition({at.x, imgArray->Position().y, imgArray->Position().z});
    chosen->SetState(true);
}

void UIBagWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    if (m_fDeltaTime < RefreshSeconds && !needRefresh) return;
    m_fDeltaTime = 0;
    needRefresh = false;
    RefreshTimes();
}

void UIBagWindow::RefreshTimes() {
    // A prop without an end has expireTime 0 and fails this test, so no time is written for it.
    if (mCurSelectProp && mCurSelectProp->expireTime > UtilTime::GetServerTime())
        txtExpireTime->SetLiteralText(LeftTime(*mCurSelectProp));
    // A place that runs out rebuilds the bag, which replaces the lines being walked.
    const List<Ref<UIBagLine>> lines = BagLines;
    for (const Ref<UIBagLine>& line : lines)
        for (const Ref<UIBagItem>& item : List<Ref<UIBagItem>>(line->bagItems)) {
            // A rebuild shows in a different number of lines or a different first line; the walk
            // then stops, as its remaining items belong to the old lines.
            if (lines.Count() != BagLines.Count() || (!BagLines.empty() && BagLines[0] != lines[0])) return;
            item->RefreshPropLeftTime();
        }
}

void UIBagSortWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // A toggle's index is cast straight to EBagSortType, so their order in the list must match the
    // enum's values.
    for (int i = 0; i < toggles.Count(); ++i)
        toggles[i]->onValueChanged.Add(this, [this, i](bool) { OnChangeType(i); });
    btnCancel->onClick.Add(this, &UIBagSortWindow::OnClickCancelButton);
}

void UIBagSortWindow::ShowWindow(Action<> callback) {
    Show();
    changeSortType = callback;
}

void UIBagSortWindow::Show() {
    UIPopupWindow::Show();
    // While this is false OnChangeType ignores whatever the toggles report, so presetting them
    // neither stores an order nor hides the window.
    m_init = false;
    const int stored = int(UserData().GetCurrentBagSortType());
    for (int i = 0; i < toggles.Count(); ++i) toggles[i]->SetOnWithoutNotify(i == stored);
    m_init = true;
}

void UIBagSortWindow::OnChangeType(int type) {
    // A toggle being switched off reports a change too; only the one that is now on goes further.
    if (!m_init || type >= toggles.Count() || !toggles[type]->IsOn()) return;
    UserData().SetCurrentBagSortType(EBagSortType(type));
    // The order must be stored before this call, since ChangeSortType reads it back from the user
    // data to compare.
    if (changeSortType) changeSortType();
    Hide();
}

void UIBagSortWindow::OnClickCancelButton() {
    Hide();
}

} // namespace Zandrel
