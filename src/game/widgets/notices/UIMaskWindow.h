#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// Keeps taps out while the next pop-up is on its way. It hides by itself in case none comes.
class UIMaskWindow : public UIWindow {
public:
    void Show() override;

protected:
    void OnFrame() override;

private:
    float closeInterval = 3;
    FIELDS(UIMaskWindow, closeInterval)

    /// The seconds left.
    float currentTime = 0;
};

} // namespace Zandrel
