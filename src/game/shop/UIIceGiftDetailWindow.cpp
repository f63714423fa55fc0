#include "game/shop/UIIceGiftDetailWindow.h"

namespace Zandrel {

void UIIceGiftDetailWindow::ShowWindow(EGiftSourceType source) {}

} // namespace Zandrel
