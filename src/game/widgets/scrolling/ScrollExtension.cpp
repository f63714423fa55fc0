/*
 * Jumps a scroll view to one element by measuring both in the content's own space.
 */
#include "game/widgets/scrolling/ScrollExtension.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"

namespace Zandrel {

void ScrollExtension::JumpToTarget(const Ref<ScrollView>& view, const Ref<Node>& targetElement, float offsetY) {
    // Brings the rectangles up to date before they are measured.
    Layout::Flush();
    const Ref<Node> content = view->Content();
    const Rect whole = content->LocalRect(), target = Canvas::RelativeBounds(*content, *targetElement, false);
    const float x = view->IsHorizontal() ? whole.min.x - target.min.x : content->AnchoredPosition().x;
    view->StopMovement();
    // If the content's top is at 0 and the element's at -300, the content moves up to 300.
    content->SetAnchoredPosition({x, whole.max.y - target.max.y + offsetY});
}

} // namespace Zandrel
