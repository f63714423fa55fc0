/*
 * Fills the worn achievements' places and keeps them in step with the equip event. The panel
 * empties its grids when it is created, reads equipedAchievementList on its first activation, and
 * after that redraws when OnAchievementEquip fires. A grid turns an id into a record, which gives
 * the step, and a config row, which gives the name and picture.
 */
#include "game/profile/achievements/UIAchievementListPanel.h"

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
#include "game/profile/achievements/UIAchievementEquipedWindow.h"
#include "game/profile/achievements/UIAchievementIcon.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(AchievementGrid)
REGISTER_COMPONENT(UIAchievementListPanel)

void AchievementGrid::Refresh(int id) {
    // The id is stored only after both record and row are found, so IsEmpty() also holds for an id
    // that cannot be drawn.
    m_id = Empty;
    const DataUserAchievement* record =
        id == Empty ? nullptr : LogicMgr::Get()->m_AchievementLogic->GetDateUserAchievement(id);
    const Shared<ConfigAchievementNew> row = record ? Config::Get()->achievement_new->GetAchievment(id) : nullptr;
    if (!row) {
        uiAchievementIcon->OwnNode().SetActive(false);
        imgEmpty->SetActive(true);
        txtName->SetLiteralText("");
        txtLevel->SetLiteralText("");
        return;
    }
    m_id = id;
    imgEmpty->SetActive(false);
    uiAchievementIcon->OwnNode().SetActive(true);
    uiAchievementIcon->LoadAchievementIcon(row->GetIconPath(record->step, true));
    txtName->SetLiteralText(TryText(row->GetName()));
    txtLevel->SetLiteralText(Format("Lv{}", record->step));
}

void UIAchievementListPanel::OnCreated() {
    btnAchievementMore->onClick.Add(this, &UIAchievementListPanel::OnClickMore);
    for (const Ref<AchievementGrid>& grid : achievementGrid) grid->Refresh(AchievementGrid::Empty);
    LogicMgr::Get()->m_AchievementLogic->OnAchievementEquip.Add(this, &UIAchievementListPanel::RefreshEquips);
}

void UIAchievementListPanel::OnActivated() {
    // Only the first activation reads the list. Later changes arrive through the event, which
    // stays subscribed while the panel is inactive.
    if (std::exchange(m_bRefreshed, true)) return;
    Refresh();
}

void UIAchievementListPanel::OnDestroyed() {
    if (const auto logics = LogicMgr::Get())
        logics->m_AchievementLogic->OnAchievementEquip.Remove({this, &UIAchievementListPanel::RefreshEquips});
}

void UIAchievementListPanel::Refresh() {
    const List<int>& worn = UserData().equipedAchievementList;
    // With two worn ids and four grids, grids 2 and 3 are emptied; ids beyond the last grid are
    // not shown.
    for (size_t i = 0; i < achievementGrid.size(); ++i)
        achievementGrid[i]->Refresh(i < worn.size() ? worn[i] : AchievementGrid::Empty);
}

void UIAchievementListPanel::RefreshEquips() {
    Refresh();
}

void UIAchievementListPanel::OnClickMore() {
    UI::Get()->GetWindow<UIAchievementEquipedWindow>()->Show();
}

} // namespace Zandrel
