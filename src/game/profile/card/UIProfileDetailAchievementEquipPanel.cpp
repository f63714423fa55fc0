/*
 * Shows the achievements a player wears on a carousel. ShowPanel keeps a copy of the list, lets
 * its length choose the carousel's type, switches on as many items as that type has slots and then
 * fills them in order. The items report being chosen or not through their brightness.
 */
#include "game/profile/card/UIProfileDetailAchievementEquipPanel.h"

#include "engine/canvas/Group.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/profile/achievements/UIAchievementIcon.h"

namespace Zandrel {
namespace {

constexpr float Selected = 1.f, NotSelected = 0.3f;

} // namespace

REGISTER_COMPONENT(UIProfileDetailAchievementItem)
REGISTER_COMPONENT(UIProfileDetailAchievementEquipPanel)

// An equipped id the tables lack shows the empty slot.
void UIProfileDetailAchievementItem::RefreshShow(const PlayerAchievement* worn) {
    // A null pointer and an unknown id both end as a null row, so one test decides between the
    // empty slot and the icon.
    const auto row = worn ? Config::Get()->achievement_new->GetAchievment(worn->id) : nullptr;
    imgEmpty->SetActive(!row);
    uiAchievementIcon->OwnNode().SetActive(bool(row));
    if (row) uiAchievementIcon->LoadAchievementIcon(row->GetIconPath(worn->step, true));
}

void UIProfileDetailAchievementItem::OnSelect() {
    canvasGroup()->SetAlpha(Selected);
}

void UIProfileDetailAchievementItem::UnSelect() {
    canvasGroup()->SetAlpha(NotSelected);
}

void UIProfileDetailAchievementEquipPanel::OnCreated() {
    // Item i later shows equips[i], so the carousel's order must be kept here.
    for (const Ref<UIThreeSelectItem>& item : uiThreeSelectPanel->moveRects)
        items.push_back(item->OwnNode().Get<UIProfileDetailAchievementItem>());
}

void UIProfileDetailAchievementEquipPanel::ShowPanel(const List<PlayerAchievement>& equipped) {
    equips = equipped;
    const int shown = ShownSlots();
    for (int i = 0; i < items.Count(); ++i) items[i]->OwnNode().SetActive(i < shown);
    uiThreeSelectPanel->ShowPanel(GetSelectType());
    RefreshIcons();
}

EThreeSelectType UIProfileDetailAchievementEquipPanel::GetSelectType() const {
    // No achievement still gives One, which leaves a single empty slot; five give Three, and the
    // last two are not shown.
    if (equips.Count() < 2) return EThreeSelectType::One;
    if (equips.Count() == 2) return EThreeSelectType::Two;
    return EThreeSelectType::Three;
}

int UIProfileDetailAchievementEquipPanel::ShownSlots() const {
    // The enumerator's number is used as the slot count, so One, Two and Three must keep matching
    // values.
    return static_cast<int>(GetSelectType());
}

void UIProfileDetailAchievementEquipPanel::RefreshIcons() {
    for (int i = 0; i < items.Count(); ++i) items[i]->RefreshShow(i < equips.Count() ? &equips[i] : nullptr);
}

} // namespace Zandrel
