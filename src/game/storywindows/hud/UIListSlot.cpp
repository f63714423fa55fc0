/*
 * Fills a list with instances of one template and empties it by destroying every child of the
 * parent, which is this component's own node when none is set.
 */
#include "game/storywindows/hud/UIListSlot.h"

#include "engine/templates/Template.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UIListSlot)

Ref<Node> UIListSlot::Parent() const {
    return itemParent ? Ref<Node>(itemParent) : GetNode();
}

void UIListSlot::DestroyChildren() {
    for (const Ref<Node>& child : Parent()->Children()) child->Destroy();
}

Ref<Node> UIListSlot::LoadItem() {
    if (!blueprint) return {};
    return ResLoader::LoadInstance(blueprint, Parent());
}

} // namespace Zandrel
