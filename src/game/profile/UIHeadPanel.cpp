#include "game/profile/UIHeadPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIHeadPanel)

void UIHeadPanel::RefreshShow(int headFrame, int headIcon, int userId) {}

} // namespace Zandrel
