/*
 * Runs the toggle on an option that decides whether a pass is used. The state is not kept here but
 * read through DataCenterProp::IsUseProp, so the toggles of all options agree; a click saves the
 * opposite state and tells the owner.
 */
#include "game/storywindows/choices/UIOptionPropChange.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/motion/Tweens.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr float TurnTime = 0.18f;

} // namespace

REGISTER_COMPONENT(UIOptionPropChange)

void UIOptionPropChange::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIOptionPropChange::OnClickItemButton);
    offIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName("read_icon_xuanxiang1", EAtlasType::Game));
}

void UIOptionPropChange::Init(bool isCloth, Action<> callBack) {
    action = std::move(callBack);
    const DataCenterProp& props = PropData();
    // A cloth pass counts only for a cloth option and then comes first; next comes a limited-time
    // choice pass, and the plain choice pass is the fallback.
    if (isCloth && props.HasClothPassTicket())
        uiPropIcon->RefreshShow(EPropId::ClothPass, {}, IconSize);
    else if (props.HasLimitTimeChoicePass())
        uiPropIcon->RefreshShow(List<int>{EPropId::ChoicePass, 1, 1}, {}, IconSize);
    else
        uiPropIcon->RefreshShow(EPropId::ChoicePass, {}, IconSize);
    ShowPose();
}

void UIOptionPropChange::ShowPose() {
    const bool on = DataCenterProp::IsUseProp();
    offMark->SetActive(!on);
    // Undoes whatever a turn cut short has left behind.
    sg->SetLocalScale(Vec3{1, 1, 1});
    sg->SetLocalRotation({});
}

void UIOptionPropChange::PlayAnim() {
    // Quick taps would otherwise stack turns on one node.
    Tweens::Kill(sg);
    Sequence::Start(sg)
        .Append(Tweens::ScaleX(sg, 0, TurnTime))
        .Call({this, &UIOptionPropChange::ShowPose})
        .Append(Tweens::ScaleX(sg, 1, TurnTime));
}

void UIOptionPropChange::OnClickItemButton() {
    // Saved before the callback, which prices the options by the new state.
    ISavedPrefs::SetInt(ISavedPrefs::PropPriosity, DataCenterProp::IsUseProp() ? 0 : 1, true);
    if (action) action();
}

} // namespace Zandrel
