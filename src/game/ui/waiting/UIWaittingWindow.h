#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// Blocks the screen at once, and shows a spinner only when the wait has lasted a second.
class UIWaittingWindow : public UIWindow {
public:
    /// Degrees in each frame.
    static constexpr float SPEED = 10;

    void Show() override;

protected:
    void OnFrame() override;

private:
    Ref<Node> content;
    Ref<Node> imgLoading;
    FIELDS(UIWaittingWindow, content, imgLoading)

    float m_showTime = 0;
};

} // namespace Zandrel
