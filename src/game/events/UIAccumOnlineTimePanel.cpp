/*
 * Registers the panel as a component whose refresh and hide calls change nothing.
 */
#include "game/events/UIAccumOnlineTimePanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIAccumOnlineTimePanel)

void UIAccumOnlineTimePanel::SetPanel() {}

void UIAccumOnlineTimePanel::HidePanel(float wait) {}

} // namespace Zandrel
