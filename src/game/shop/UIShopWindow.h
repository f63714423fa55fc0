#pragma once

#include "game/shop/EVipSourceType.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The shop of diamonds and tickets.
// TODO(shop): idle. It has no template, so the window manager gives none.
class UIShopWindow : public UIWindow {
public:
    void ShowWindow(Action<> callback, EVipSourceType sourceType, Action<> showCompleteCallBack = {},
                    bool isShowTopAnim = true, Action<> backCallBack = {});
};

} // namespace Zandrel
