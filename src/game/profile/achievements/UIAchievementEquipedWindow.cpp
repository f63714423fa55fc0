/*
 * Shows the achievements worn in a fixed set of places, and the player's achievements as a list to
 * pick from. A tap only sends a request; the views change when OnAchievementEquip fires, which the
 * window and each list grid listen to separately. The window then refills the places from the
 * player's worn list, and each grid updates its own marks. The list itself is rebuilt only by
 * OnRefresh, which runs on every Show.
 */
#include "game/profile/achievements/UIAchievementEquipedWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/achievements/UIAchievementIcon.h"

namespace Zandrel {
namespace {

// Stands for a place with nothing worn; RefreshEquips passes it on and EquipedGrid::Refresh skips
// the lookup for it.
constexpr int Empty = -1;

AchievementLogic& Achievements() {
    return *LogicMgr::Get()->m_AchievementLogic;
}

} // namespace

REGISTER_COMPONENT(EquipedGrid)
REGISTER_COMPONENT(UIUnlockAchievementGrid)
REGISTER_COMPONENT(UIAchievementEquipedWindow)

void EquipedGrid::Refresh(int id) {
    // An id without a record, or a record without its config row, is drawn as an empty place too.
    const DataUserAchievement* record = id == Empty ? nullptr : Achievements().GetDateUserAchievement(id);
    if (!record || !record->config) {
        uiAchievementIcon->OwnNode().SetActive(false);
        imgEmpty->SetActive(true);
        txtTitle->SetLiteralText("");
        txtLevel->SetLiteralText("");
        return;
    }
    imgEmpty->SetActive(false);
    uiAchievementIcon->OwnNode().SetActive(true);
    uiAchievementIcon->LoadAchievementIcon(record->config->GetIconPath(record->step, true));
    txtTitle->SetLiteralText(TryText(record->config->GetName()));
    txtLevel->SetLiteralText(Format("Lv{}", record->step));
}

void UIUnlockAchievementGrid::OnCreated() {
    btnItem->onClick.Add(this, &UIUnlockAchievementGrid::OnClickButton);
    Achievements().OnAchievementEquip.Add(this, &UIUnlockAchievementGrid::RefreshEquips);
}

void UIUnlockAchievementGrid::OnDestroyed() {
    // The logic manager may already be gone at shutdown, and then there is nothing left to
    // unsubscribe from. Otherwise the handler has to go, or the event would call a destroyed grid.
    if (const auto logics = LogicMgr::Get())
        logics->m_AchievementLogic->OnAchievementEquip.Remove({this, &UIUnlockAchievementGrid::RefreshEquips});
}

void UIUnlockAchievementGrid::RefresShow(const Shared<DataUserAchievement>& record) {
    m_record = record;
    uiAchievementIcon->LoadAchievementIcon(record->config->GetIconPath(record->step, true));
    txtTitle->SetLiteralText(TryText(record->config->GetName()));
    const bool canEquip = record->CanEquip();
    imgBottomMask->SetActive(!canEquip);
    uiAchievementIcon->SetLoadingColor(!canEquip);
    uiAchievementIcon->SetAlpha(canEquip ? 1 : UIAchievementEquipedWindow::LockedAlpha);
    // An achievement that can't be worn yet is never marked as worn; it gets the bottom mask, the
    // grey tint and the lower alpha instead.
    const bool worn = canEquip && Achievements().IsEquiped(record->id);
    imgEquiped->SetActive(worn);
    imgWholeMask->SetActive(worn);
}

void UIUnlockAchievementGrid::OnClickButton() {
    if (!m_record || !m_record->CanEquip()) return;
    // The same tap puts on or takes off, depending on what is worn at that moment. The marks stay
    // as they are until the event brings RefreshEquips.
    const bool worn = Achievements().IsEquiped(m_record->id);
    Achievements().SendAchievementEquipReq(m_record->id, worn ? AchievementLogic::TakeOff : AchievementLogic::Equip);
}

void UIUnlockAchievementGrid::RefreshEquips() {
    // The event can reach a grid that RefresShow has not yet given a record.
    if (!m_record) return;
    const bool worn = Achievements().IsEquiped(m_record->id);
    imgEquiped->SetActive(worn);
    imgWholeMask->SetActive(worn);
}

void UIAchievementEquipedWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    itemTemplate->SetActive(false);
    Achievements().OnAchievementEquip.Add(this, &UIAchievementEquipedWindow::RefreshEquips);
}

void UIAchievementEquipedWindow::OnDestroyed() {
    if (const auto logics = LogicMgr::Get())
        logics->m_AchievementLogic->OnAchievementEquip.Remove({this, &UIAchievementEquipedWindow::RefreshEquips});
    UIPopupWindow::OnDestroyed();
}

void UIAchievementEquipedWindow::Show() {
    UIPopupWindow::Show();
    OnRefresh();
}

void UIAchievementEquipedWindow::OnRefresh() {
    const List<Shared<DataUserAchievement>> records = Achievements().GetDataUserAchievementList();
    achievementFrame->SetActive(!records.empty());
    emptyFrame->SetActive(records.empty());
    // Grids are added up to the longest list so far and then reused; the loop below hides those
    // past the current count.
    while (m_items.Count() < records.Count())
        m_items.push_back(itemTemplate->OwnNode().Clone(content)->Get<UIUnlockAchievementGrid>());
    for (int i = 0; i < m_items.Count(); ++i) {
        m_items[i]->SetActive(i < records.Count());
        if (i < records.Count()) m_items[i]->RefresShow(records[i]);
    }
    RefreshEquips();
}

void UIAchievementEquipedWindow::RefreshEquips() {
    const List<int>& worn = UserData().equipedAchievementList;
    // Places past the end of the worn list are cleared: with three places and two ids, the third
    // gets Empty. Ids beyond the last place are not shown.
    for (int i = 0; i < equipedGrids.Count(); ++i) equipedGrids[i]->Refresh(i < worn.Count() ? worn[i] : Empty);
}

} // namespace Zandrel
