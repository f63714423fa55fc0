/*
 * Checks each active child of the scroll view's content against the screen in every frame, and
 * sets its opacity along one axis only, the vertical one if the view scrolls both ways.
 */
#include "game/widgets/scrolling/UIScrollRectHelper.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/gfx/Screen.h"

namespace Zandrel {

REGISTER_COMPONENT(UIScrollRectHelper)

void UIScrollRectHelper::OnFrame() {
    const Ref<ScrollView> view = OwnNode().Get<ScrollView>();
    const Ref<Node> content = view ? view->Content() : nullptr;
    if (!content || !content->IsActive() || !(view->IsVertical() || view->IsHorizontal())) return;

    const int axis = view->IsVertical() ? 1 : 0;
    for (const Ref<Node>& child : content->Children()) {
        if (!child->IsActive()) continue;
        const Rect place = Canvas::ScreenRect(*child);
        // An item that just touches the edge still counts as on the screen.
        const bool offScreen = place.max[axis] < 0 || place.min[axis] > Screen::Size()[axis];
        // Hiding by opacity leaves the item active; a deactivated one would be skipped above and
        // never shown again.
        child->GetOrAdd<Group>()->SetAlpha(offScreen ? 0 : 1);
    }
}

} // namespace Zandrel
