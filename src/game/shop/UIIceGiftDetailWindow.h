#pragma once

#include "game/shop/EGiftSourceType.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The offer of the limited gift.
// TODO(shop): idle.
class UIIceGiftDetailWindow : public UIWindow {
public:
    void ShowWindow(EGiftSourceType source);
};

} // namespace Zandrel
