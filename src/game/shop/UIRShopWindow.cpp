#include "game/shop/UIRShopWindow.h"

namespace Zandrel {

void UIRShopWindow::ShowWindow(EShopShort shortType, Action<> callback, EVipSourceType sourceType,
                               Action<> showCompleteCallBack, bool isShowTopAnim, Action<> backCallBack) {
    callback();
}

} // namespace Zandrel
