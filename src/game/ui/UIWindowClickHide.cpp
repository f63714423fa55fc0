/*
 * Hooks a click handler to its node's button, adding one if needed, that hides the given or
 * enclosing window.
 */
#include "game/ui/UIWindowClickHide.h"

namespace Zandrel {

REGISTER_COMPONENT(UIWindowClickHide)

void UIWindowClickHide::OnCreated() {
    if (!win) win = OwnNode().GetInParents<UIWindow>();
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIWindowClickHide::OnClick);
}

void UIWindowClickHide::OnClick() {
    if (win) win->Hide();
}

} // namespace Zandrel
