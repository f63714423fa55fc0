#pragma once

#include "engine/canvas/text/Label.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// A toast: one line that goes by itself, and takes neither taps nor the back key.
class UITipsWindow : public UIWindow {
public:
    /// A finished text. Showing it again starts the time over.
    void ShowWindow(std::string_view tips);

private:
    static constexpr float Lifetime = 2;

    void OnFrame() override;

    Ref<Label> labTips;
    FIELDS(UITipsWindow, labTips)

    float showSecond = Lifetime;
};

} // namespace Zandrel
