/*
 * Forwards clicks on its node to the action given to `Init`, then redraws the box from the
 * predicate, so the picture follows the window's state and not a copy kept here.
 */
#include "game/widgets/items/UIDontShowToday.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDontShowToday)

void UIDontShowToday::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIDontShowToday::OnClick);
}

void UIDontShowToday::Init(std::string_view label, Action<> action, std::function<bool()> isClick) {
    checkText->SetText(label);
    m_Action = std::move(action);
    m_IsClick = std::move(isClick);
    RefreshCheckBox();
}

void UIDontShowToday::OnClick() {
    m_Action();
    // Comes after the action, so that the predicate already reads the flipped state.
    RefreshCheckBox();
}

void UIDontShowToday::RefreshCheckBox() {
    // Without a predicate the box keeps the sprite it has.
    if (!m_IsClick) return;
    check->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(std::string(m_IsClick() ? SELECTNOTSHOW : UNSELECTNOTSHOW),
                                                        EAtlasType::Lobby));
}

} // namespace Zandrel
