/*
 * Every frame, takes the screen rectangle of each active child and sets its group alpha to 0 or 1
 * along one axis, which is the vertical one when both flags are set.
 */
#include "game/ui/UIContentHelper.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Group.h"
#include "engine/gfx/Screen.h"

namespace Zandrel {

REGISTER_COMPONENT(UIContentHelper)

void UIContentHelper::OnFrame() {
    if (!vertical && !horizontal) return;
    const int axis = vertical ? 1 : 0;
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = Canvas::ScreenRect(*child);
        // A child that only touches the edge of the screen still gets alpha 1.
        child->GetOrAdd<Group>()->SetAlpha(rect.max[axis] < 0 || rect.min[axis] > Screen::Size()[axis] ? 0 : 1);
    }
}

} // namespace Zandrel
