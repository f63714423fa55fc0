#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// The limited gift, floating over the reading screen with its time left.
class UILimitPackPanel : public UIFloatPanel {
public:
    void OnClickItem() override;
    /// The offer changed or ran out: the reader's floats choose again.
    void RefreshPanel();
};

/// The ice-break gift, floating over the reading screen with its time left.
class UIStartPackPanel : public UIFloatPanel {
public:
    void OnClickItem() override;
    void RefreshPanel();
};

} // namespace Zandrel
