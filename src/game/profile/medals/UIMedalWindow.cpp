/*
 * Lets the player choose which medals to wear and sends the choice when the window closes. The
 * choice lives in equipMedals, a working copy: taps and expiry change only that list and then call
 * Refresh, which redraws the collection and the slots from it. Items, slots and rows are cloned
 * from hidden templates on demand and reused by index. Hide compares the copy with the stored list
 * and sends it only if they differ.
 */
#include "game/profile/medals/UIMedalWindow.h"

#include "engine/core/Time.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/medals/UIMedalItem.h"

namespace Zandrel {
namespace {

// Rows start at 0, 0.1 and 0.16 s, and each later one 0.03 s after the row before: 0.19, 0.22 and
// so on.
constexpr float FirstDelays[] = {0, 0.1f, 0.16f};
constexpr float LaterStep = 0.03f;

PlayerInfoLogic& Info() {
    return *LogicMgr::Get()->m_PlayerInfoLogic;
}

/// The spacing of the rows of medals in the template.
constexpr float MedalRowGap = 12;

} // namespace

REGISTER_COMPONENT(UIMedalWindow)

void UIMedalWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    equipItem->OwnNode().SetActive(false);
    medalItem->OwnNode().SetActive(false);
    itemGroup->OwnNode().SetActive(false);
    // Must be read before FitList first changes the scroll's height, for it is the cap for every
    // later fit.
    m_listMaxHeight = medalScroll->Size().y;
}

void UIMedalWindow::ShowWindow(bool needAnim, Action<> hideCallback) {
    Show();
    m_hideCallback = std::move(hideCallback);
    equipMedals.clear();
    // A worn medal that has run out is left out, so that closing sends the shorter list.
    for (int id : Info().GetPlayerMedal())
        if (Info().HasMedal(id)) equipMedals.push_back(id);
    Refresh(equipMedals, needAnim);
}

// Owned medals come first, then the others; within both parts the order of the config is kept.
List<Shared<ConfigProp>> UIMedalWindow::SortMedal() const {
    List<Shared<ConfigProp>> owned, others;
    for (const Shared<ConfigProp>& prop : Config::Get()->prop->GetMedals())
        (Info().HasMedal(prop->propNumber) ? owned : others).push_back(prop);
    for (const Shared<ConfigProp>& prop : others) owned.push_back(prop);
    return owned;
}

void UIMedalWindow::Refresh(const List<int>& medals, bool needAnim) {
    const List<Shared<ConfigProp>> sorted = SortMedal();
    if (sorted.empty()) return Hide();
    delayTime = 0;
    // Items are reused, so those beyond the new count would stay visible if they were not hidden
    // first.
    HideAll();
    // The order matters: the first index of each row clears that row and sets its delay, before
    // its other items are added.
    for (int i = 0; i < sorted.Count(); ++i) {
        const Ref<UIMedalItem> item = GetMedalItem(i);
        item->Refresh(sorted[i], {this, &UIMedalWindow::EquipMedal});
        item->OwnNode().SetActive(true);
        item->SetSelect(medals.Contains(sorted[i]->propNumber));
        GetMedalItemGroup(i, needAnim)->AddMedalItem(item);
    }
    FitList(sorted.Count());
    const int slots = WorldParam("medal_count", DefaultSlots);
    for (int j = 0; j < slots; ++j) {
        const Ref<UIEquipMedalItem> slot = GetEquipItem(j);
        const bool worn = j < medals.Count() && Info().HasMedal(medals[j]);
        if (worn)
            slot->Refesh(Config::Get()->prop->GetPropByPropType(medals[j]), {this, &UIMedalWindow::UnEquipMedal});
        else
            slot->Refesh(nullptr, {});
        slot->OwnNode().SetActive(true);
    }
}

void UIMedalWindow::EquipMedal(const Shared<ConfigProp>& prop) {
    // A medal is worn at most once, which the comparison in Hide relies on.
    if (equipMedals.Contains(prop->propNumber) || equipMedals.Count() >= MaxMedals) return;
    equipMedals.push_back(prop->propNumber);
    Refresh(equipMedals, false);
}

void UIMedalWindow::UnEquipMedal(const Shared<ConfigProp>& prop) {
    if (!equipMedals.Contains(prop->propNumber)) return;
    equipMedals.Remove(prop->propNumber);
    Refresh(equipMedals, false);
}

void UIMedalWindow::RefreshAfterUpdate() {
    // Expired medals leave the working copy too, so Hide sees a shorter list and sends it.
    equipMedals.RemoveIf([](int id) { return !Info().HasMedal(id); });
    Refresh(equipMedals, false);
}

void UIMedalWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    // Time is added up so that ownership is checked at intervals, not on each frame.
    m_updateTime += Time::Delta();
    if (m_updateTime < ExpiryCheckSeconds) return;
    m_updateTime = 0;
    // Looks for a visible medal that was owned when drawn and is not now. One hit is enough, since
    // the refresh redraws them all.
    for (const Ref<UIMedalItem>& item : medalItems)
        if (item->OwnNode().IsActiveSelf() && item->curHas && !Info().HasMedal(item->GetConfigProp()->propNumber))
            return RefreshAfterUpdate();
}

void UIMedalWindow::Hide() {
    UIPopupWindow::Hide();
    const List<int>& stored = Info().GetPlayerMedal();
    // Order alone is not a change worth sending.
    const bool same = stored.Count() == equipMedals.Count() &&
                      std::all_of(stored.begin(), stored.end(), [this](int id) { return equipMedals.Contains(id); });
    if (same) return;
    // A choice whose answer was lost may have been kept: it goes once more, so the profile shows what the service
    // holds.
    SendAgainWhenLost(HttpMsgReq::SendEquipMedal(equipMedals, std::move(m_hideCallback)),
                      HttpMsgId::EQUIP_PLAYER_MEDAL);
}

void UIMedalWindow::HandleEscape() {
    Hide();
}

void UIMedalWindow::HideAll() {
    for (const Ref<UIEquipMedalItem>& slot : equipMedalItems) slot->OwnNode().SetActive(false);
    for (const Ref<UIMedalItem>& item : medalItems) item->OwnNode().SetActive(false);
}

float UIMedalWindow::GetMedalGroupAnimTime(int group) const {
    return GroupDelay(group, delayTime);
}

// From the fourth row on, the delay builds on the previous one, so rows must be asked for in
// ascending order, starting from the reset in Refresh.
float UIMedalWindow::GroupDelay(int group, float previousDelay) {
    if (group < int(std::size(FirstDelays))) return FirstDelays[group];
    return previousDelay + LaterStep;
}

void UIMedalWindow::FitList(int count) {
    // Rounds up: 11 medals give (11 + 4) / 5 = 3 rows, with two gaps of 12 between them. A list
    // taller than the template's scroll keeps that height and scrolls.
    const int rows = (count + UIMedalItemGroup::PerRow - 1) / UIMedalItemGroup::PerRow;
    const float height = float(rows) * itemGroup->OwnNode().Size().y + float(std::max(rows - 1, 0)) * MedalRowGap;
    medalScroll->SetHeight(std::min(height, m_listMaxHeight));
}

Ref<UIMedalItem> UIMedalWindow::GetMedalItem(int index) {
    // Grows the pool just far enough for the index; existing items come back as they are, so the
    // caller must refresh and activate them.
    while (medalItems.Count() <= index)
        medalItems.push_back(medalItem->OwnNode().Clone(medalParent)->Get<UIMedalItem>());
    return medalItems[index];
}

Ref<UIEquipMedalItem> UIMedalWindow::GetEquipItem(int index) {
    while (equipMedalItems.Count() <= index)
        equipMedalItems.push_back(equipItem->OwnNode().Clone(equipParent)->Get<UIEquipMedalItem>());
    return equipMedalItems[index];
}

// Five indices share a row, so 0 to 4 give row 0 and 5 starts row 1.
Ref<UIMedalItemGroup> UIMedalWindow::GetMedalItemGroup(int index, bool needAnim) {
    const int group = index / UIMedalItemGroup::PerRow;
    while (medalItemGroups.Count() <= group) {
        const Ref<Node> made = itemGroup->OwnNode().Clone(medalParent);
        made->SetActive(true);
        medalItemGroups.push_back(made->Get<UIMedalItemGroup>());
    }
    const Ref<UIMedalItemGroup> row = medalItemGroups[group];
    // Only a row's first item clears it and starts its entrance; doing so for each item would drop
    // those already placed from its list.
    if (index % UIMedalItemGroup::PerRow == 0) {
        row->ClearItems();
        delayTime = GetMedalGroupAnimTime(group);
        if (needAnim) row->DelayAnim(delayTime);
    }
    return row;
}

} // namespace Zandrel
