/*
 * Gives a window the node of its red dot and the label inside it.
 */
#include "game/lobby/ReddotTrans.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(ReddotTrans)

Ref<Node> ReddotTrans::trans() const {
    return GetNode();
}

Ref<Label> ReddotTrans::count() const {
    return OwnNode().GetInChildren<Label>(true);
}

} // namespace Zandrel
