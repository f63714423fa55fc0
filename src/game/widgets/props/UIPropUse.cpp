/*
 * Shows which way the player's choice stands and lets a click flip it. The mark is set afresh at
 * each activation; a click changes the mark, saves the choice and then runs the caller's action.
 */
#include "game/widgets/props/UIPropUse.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/DataCenterProp.h"

namespace Zandrel {

REGISTER_COMPONENT(UIPropUse)

void UIPropUse::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIPropUse::OnClickItemButton);
}

void UIPropUse::OnActivated() {
    imgPropPriosity->SetActive(DataCenterProp::IsUseProp());
}

void UIPropUse::OnDeactivated() {
    // Dropped on hiding, so `Init` has to supply it again for the next showing.
    action = nullptr;
}

void UIPropUse::Init(Action<> onChanged) {
    txtDes->SetText("^text_prop_priosity", Text(Concat("^text_", "prop_name", int(EPropId::ChoicePass))));
    action = std::move(onChanged);
}

void UIPropUse::OnClickItemButton() {
    const bool usesPasses = !DataCenterProp::IsUseProp();
    imgPropPriosity->SetActive(usesPasses);
    ISavedPrefs::SetInt(ISavedPrefs::PropPriosity, usesPasses ? 1 : 0, true);
    // Runs last, so that the caller acts after the choice was saved.
    action();
}

} // namespace Zandrel
