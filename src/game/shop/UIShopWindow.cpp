#include "game/shop/UIShopWindow.h"

namespace Zandrel {

void UIShopWindow::ShowWindow(Action<> callback, EVipSourceType sourceType, Action<> showCompleteCallBack,
                              bool isShowTopAnim, Action<> backCallBack) {
    callback();
}

} // namespace Zandrel
