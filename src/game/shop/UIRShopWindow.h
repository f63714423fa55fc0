#pragma once

#include "game/shop/EShopShort.h"
#include "game/shop/EVipSourceType.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The shop of what R coins buy.
// TODO(shop): idle. It has no template, so the window manager gives none.
class UIRShopWindow : public UIWindow {
public:
    void ShowWindow(EShopShort shortType, Action<> callback, EVipSourceType sourceType,
                    Action<> showCompleteCallBack = {}, bool isShowTopAnim = true, Action<> backCallBack = {});
};

} // namespace Zandrel
