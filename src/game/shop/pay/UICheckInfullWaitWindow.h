#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The spinner shown while the service is asked for an order's state. It blocks taps and the back key.
class UICheckInfullWaitWindow : public UIWindow {
public:
    /// Degrees in each frame.
    static constexpr float SPEED = 10;

    static void Open();
    static void Close();
    void SendCheckInfullReq();

protected:
    void OnFrame() override;
    void HandleEscape() override {}

private:
    Ref<Node> imgLoading;
    FIELDS(UICheckInfullWaitWindow, imgLoading)
};

} // namespace Zandrel
